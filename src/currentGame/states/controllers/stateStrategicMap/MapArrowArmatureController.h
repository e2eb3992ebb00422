#pragma once

#include "currentGame/states/controllers/stateStrategicMap/ArmatureController.h"
#include "platform/EventDispatcher.h"

namespace currentGame::states::controllers::stateStrategicMap {

// The arrow from a province to one neighbour: shown ("show", then "idle" on the clock) while the
// player may attack that way, put back to "start" and off the clock when hidden.
class MapArrowArmatureController : public ArmatureController {
public:
    using ArmatureController::ArmatureController;
    ~MapArrowArmatureController() override;

    void show();
    void hide();

private:
    void onShowComplete(platform::Event& event);

    platform::Subscription _complete;
};

} // namespace currentGame::states::controllers::stateStrategicMap
