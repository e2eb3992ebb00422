#pragma once

#include "zentho/controller/LayoutController.h"

#include <optional>
#include <string>

namespace platform {
class TouchEvent;
}
namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::states::controllers::stateStrategicMap {

// The campaign map's tooltip: the owner and the name of the tapped province, and four buttons
// into the castle management. The map tells a second tap from a first by `get_currentProvinceId`.
class StateStrategicMap_MemberDetailTooltipController : public zentho::controller::LayoutController {
public:
    static constexpr const char* LAYOUT = "screens/layouts/StateStrategicMap_MemberDetailTooltip.json";

    StateStrategicMap_MemberDetailTooltipController();

    // With a touch that begins: moves the tooltip to the touch point and shows the province, or
    // hides it for none. Without a touch (its buttons): hides it.
    void refresh(const std::optional<std::string>& provinceId, const platform::TouchEvent* event);

    const std::optional<std::string>& get_currentProvinceId() const { return _currentId; }
    factions::FactionMember* get_currentMember() const { return _currentMember; }

private:
    void onButton(const char* tabEvent);
    void hide();
    // Moves the view's corner to the point plus the offsets; where the tooltip would pass the
    // stage's right or lower edge it goes to the other side of the point, and never off the stage.
    void moveTo(double x, double y);
    void setLabel(const char* name, const std::string& text);

    std::optional<std::string> _currentId;
    factions::FactionMember* _currentMember = nullptr;
    double _posX = 0;
    double _posY = 0;
    double _offsetX = 0;
    double _offsetY = 0;
};

} // namespace currentGame::states::controllers::stateStrategicMap
