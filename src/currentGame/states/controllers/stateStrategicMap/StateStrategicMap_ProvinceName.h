#pragma once

#include "platform/display/Geometry.h"
#include "zentho/ui/SimpleLayoutController.h"

#include <memory>

namespace platform {
class TextField;
}
namespace currentGame::provinces {
class Province;
}

namespace currentGame::states::controllers::stateStrategicMap {

// The name of a province, centred under its castle on the campaign map.
class StateStrategicMap_ProvinceName : public zentho::ui::SimpleLayoutController {
public:
    static constexpr const char* LAYOUT = "screens/layouts/StateStrategicMap_ProvinceName.json";
    static constexpr double HALF_WIDTH = 80;
    static constexpr double HALF_HEIGHT = 12;

    StateStrategicMap_ProvinceName();

    // Shows the province's name centred on `point` (in the space of the view's parent).
    void update(const provinces::Province& province, platform::Point point);

private:
    std::shared_ptr<platform::TextField> _provinceName;
};

} // namespace currentGame::states::controllers::stateStrategicMap
