#pragma once

#include <memory>
#include <string>

namespace zentho::skeletal {
class Armature;
}

namespace currentGame::provinces {

// The campaign map's sign on a province that leads to another scenario; it shows that scenario's
// name. The map keeps its gateways and reads `gotoScenario` of the one tapped.
class Gateway {
public:
    Gateway(std::shared_ptr<zentho::skeletal::Armature> armature, std::string scenarioId);
    void destroy() {}

    // A gateway to an id that names no scenario leads nowhere; the map skips it.
    bool leadsSomewhere() const { return _leadsSomewhere; }
    // The text of the sign: the target scenario's name.
    const std::string& get_gatewayName() const { return _gatewayName; }

    std::shared_ptr<zentho::skeletal::Armature> armature;
    std::string gotoScenario;

private:
    bool _leadsSomewhere = false;
    std::string _gatewayName;
};

} // namespace currentGame::provinces
