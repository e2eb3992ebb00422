#pragma once

#include "platform/EventDispatcher.h"

#include <memory>
#include <string>

namespace zentho::skeletal {
class Armature;
}
namespace platform {
class XmlView;
}

namespace currentGame::provinces {

// The campaign map's sign on a province that leads to another scenario; it shows that scenario's
// name under the gateway (the view "ui/states/StateStrategicMap/GatewayInfo.xml" on the armature
// of its bone "Text"). The map keeps its gateways and reads `gotoScenario` of the one tapped.
class Gateway {
public:
    static constexpr const char* VIEW = "ui/states/StateStrategicMap/GatewayInfo.xml";
    static constexpr const char* NAME_CONTROL = "GatewayName";

    Gateway(std::shared_ptr<zentho::skeletal::Armature> armature, std::string scenarioId);
    ~Gateway();
    Gateway(const Gateway&) = delete;
    Gateway& operator=(const Gateway&) = delete;

    // Takes the sign off the armature; the armature itself belongs to the map.
    void destroy();

    // A gateway to an id that names no scenario leads nowhere; the map skips it.
    bool leadsSomewhere() const { return _leadsSomewhere; }
    // The text of the sign: the target scenario's name.
    const std::string& get_gatewayName() const { return _gatewayName; }
    // The sign, or null when there is none to show (no scenario, no "Text" armature).
    const platform::XmlView* get_view() const { return _view.get(); }

    std::shared_ptr<zentho::skeletal::Armature> armature;
    std::string gotoScenario;

private:
    void showView();

    bool _leadsSomewhere = false;
    std::string _gatewayName;
    std::shared_ptr<zentho::skeletal::Armature> _text;
    std::unique_ptr<platform::XmlView> _view;
    platform::Subscription _depthChanges;
};

} // namespace currentGame::provinces
