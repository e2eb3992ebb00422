/*
 * Looks up the text field once, on construction, and reuses it whenever update writes a name and
 * places the view.
 */
#include "currentGame/states/controllers/stateStrategicMap/StateStrategicMap_ProvinceName.h"

#include "currentGame/provinces/Province.h"
#include "platform/Trace.h"
#include "platform/text/TextField.h"

namespace currentGame::states::controllers::stateStrategicMap {

StateStrategicMap_ProvinceName::StateStrategicMap_ProvinceName() : SimpleLayoutController(LAYOUT) {
    _provinceName = std::dynamic_pointer_cast<platform::TextField>(findChild("ProvinceName"));
    // Without the field the object still works: update skips the text and positions the view.
    if (!_provinceName)
        platform::trace(std::string(LAYOUT) +
                        " has no text field \"ProvinceName\"; province names are not shown");
}

void StateStrategicMap_ProvinceName::update(const provinces::Province& province, platform::Point point) {
    if (_provinceName) _provinceName->setText(province.name);
    // A point of (200, 100) puts the view at (120, 88).
    get_view()->setPosition(point.x - HALF_WIDTH, point.y - HALF_HEIGHT);
}

} // namespace currentGame::states::controllers::stateStrategicMap
