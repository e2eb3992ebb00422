/*
 * Plays the castle's colour on its own armature, and the border on a child armature hung from the
 * bone "Border".
 */
#include "currentGame/states/controllers/stateStrategicMap/ProvinceArmatureController.h"

#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/animation/WorldClock.h"

namespace currentGame::states::controllers::stateStrategicMap {

using zentho::skeletal::animation::WorldClock;

void ProvinceArmatureController::setColor(const std::string& color, bool animate) {
    if (!_armature) return;
    auto& clock = WorldClock::clock();
    if (animate) {
        // The check keeps an animated castle from being added to the clock again when it is
        // recoloured.
        if (!clock.contains(_armature.get())) clock.add(_armature);
    } else {
        clock.remove(_armature.get());
    }
    _armature->animation().gotoAndPlay(color);
}

void ProvinceArmatureController::showBorder() {
    playBorder("on");
}

void ProvinceArmatureController::hideBorder() {
    playBorder("off");
}

// A missing armature, bone or child armature makes the call do nothing, so a castle drawn without
// a border is accepted.
void ProvinceArmatureController::playBorder(const std::string& movement) {
    auto* bone = _armature ? _armature->getBone("Border") : nullptr;
    if (auto border = bone ? bone->childArmature() : nullptr) border->animation().gotoAndPlay(movement);
}

} // namespace currentGame::states::controllers::stateStrategicMap
