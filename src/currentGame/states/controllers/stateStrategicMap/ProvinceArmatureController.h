#pragma once

#include "currentGame/states/controllers/stateStrategicMap/ArmatureController.h"

#include <string>

namespace currentGame::states::controllers::stateStrategicMap {

// One castle of the campaign map: its owner's colour and the border that marks it as a target.
class ProvinceArmatureController : public ArmatureController {
public:
    using ArmatureController::ArmatureController;

    // Plays the colour's movement; animated castles (the player's) go on the animation clock,
    // the others leave it and keep the colour's first frame.
    void setColor(const std::string& color, bool animate);
    void showBorder();
    void hideBorder();

private:
    void playBorder(const std::string& movement);
};

} // namespace currentGame::states::controllers::stateStrategicMap
