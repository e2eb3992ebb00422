/*
 * Runs the arrow's animation in two calls: show puts the armature on the shared world clock and
 * plays "show", and the COMPLETE listener then moves it on to "idle".
 */
#include "currentGame/states/controllers/stateStrategicMap/MapArrowArmatureController.h"

#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/events/AnimationEvent.h"

namespace currentGame::states::controllers::stateStrategicMap {

using zentho::skeletal::animation::WorldClock;

MapArrowArmatureController::~MapArrowArmatureController() {
    _complete.cancel();
}

void MapArrowArmatureController::show() {
    if (!_armature) return;
    WorldClock::clock().add(_armature);
    // A repeated show drops the earlier listener first, so one completion does not arrive twice.
    _complete.cancel();
    _complete = _armature->addEventListener(zentho::skeletal::events::AnimationEvent::COMPLETE, this,
                                            &MapArrowArmatureController::onShowComplete);
    _armature->animation().gotoAndPlay("show");
}

void MapArrowArmatureController::onShowComplete(platform::Event&) {
    // The listener serves once: a later COMPLETE from "idle" must not restart "idle".
    _complete.cancel();
    _armature->animation().gotoAndPlay("idle");
}

void MapArrowArmatureController::hide() {
    if (!_armature) return;
    _armature->animation().gotoAndPlay("start");
    WorldClock::clock().remove(_armature.get());
}

} // namespace currentGame::states::controllers::stateStrategicMap
