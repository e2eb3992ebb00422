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
    static constexpr double OFFSET = 10;

    StateStrategicMap_MemberDetailTooltipController();

    // With a touch that begins: moves the tooltip to the touch point and shows the province, or
    // hides it for none. Without a touch (its buttons): hides it.
    void refresh(const std::optional<std::string>& provinceId, const platform::TouchEvent* event);

    const std::optional<std::string>& get_currentProvinceId() const { return _currentId; }
    factions::FactionMember* get_currentMember() const { return _currentMember; }

private:
    void onButton(const char* tabEvent);
    void hide();
    // Puts the tooltip beside the point, the offsets away from it, on the side that keeps it on
    // the stage: a second tap on the same spot reaches the province again, not the tooltip.
    void moveTo(double x, double y);
    void setLabel(const char* name, const std::string& text);

    std::optional<std::string> _currentId;
    factions::FactionMember* _currentMember = nullptr;
    double _posX = 0;
    double _posY = 0;
    double _offsetX = OFFSET;
    double _offsetY = OFFSET;
};

} // namespace currentGame::states::controllers::stateStrategicMap
