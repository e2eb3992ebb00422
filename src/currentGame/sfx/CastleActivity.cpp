/*
 * Plays the movement whose name is the current level's number, and walks that level toward a
 * target by one per call.
 */
#include "currentGame/sfx/CastleActivity.h"

#include <string>

namespace currentGame::sfx {

CastleActivity::CastleActivity() : SfxSprite(std::string(ARMATURE)) {
    // The base class leaves a new armature hidden, while the gauge shows from the start.
    if (_armature) _armature->display()->setVisible(true);
    update();
}

void CastleActivity::update() {
    if (_armature) _armature->animation().gotoAndPlay(std::to_string(_currentActivity));
}

void CastleActivity::adjustActivity(int target) {
    if (target == _currentActivity) return;
    // From level 3 with target 7 this call gives 4, and three more reach 7.
    _currentActivity += target > _currentActivity ? 1 : -1;
    update();
}

} // namespace currentGame::sfx
