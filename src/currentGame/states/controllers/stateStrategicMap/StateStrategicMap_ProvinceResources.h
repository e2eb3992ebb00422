#pragma once

#include "platform/display/Geometry.h"
#include "zentho/ui/SimpleLayoutController.h"

#include <memory>

namespace platform {
class DisplayObjectContainer;
}
namespace currentGame::provinces {
class Province;
}

namespace currentGame::states::controllers::stateStrategicMap {

// The small icons of a province's strategic resources, in a row under its name.
class StateStrategicMap_ProvinceResources : public zentho::ui::SimpleLayoutController {
public:
    static constexpr const char* LAYOUT = "screens/layouts/StateStrategicMap_ProvinceResources.json";
    static constexpr double HALF_WIDTH = 80;
    static constexpr double HALF_HEIGHT = 12;

    StateStrategicMap_ProvinceResources();

    // Appends one icon per resource of the province and centres the row on `point`.
    void update(const provinces::Province& province, platform::Point point);

    const std::shared_ptr<platform::DisplayObjectContainer>& get_row() const { return _resContainer; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> _resContainer;
};

} // namespace currentGame::states::controllers::stateStrategicMap
