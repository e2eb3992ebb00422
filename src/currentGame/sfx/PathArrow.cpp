/*
 * Turns the cube-coordinate difference between two cells into a compass movement and plays it on
 * an armature that may be absent.
 */
#include "currentGame/sfx/PathArrow.h"

#include "graph/Center.h"
#include "platform/Trace.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"

namespace currentGame::sfx {

PathArrow::PathArrow() {
    _armature = zentho::skeletal::factorys::ArmatureManager::get_instance().buildArmature(ARMATURE);
    if (_armature)
        addChild(_armature->display());
    else
        platform::trace(std::string("PathArrow: no armature \"") + ARMATURE + "\" in the skeleton sets");
    setAlpha(0.5);
}

PathArrow::~PathArrow() {
    destroy();
}

// The signs of two axes tell the six hex directions apart: (1, -1, 0) gives "E" and (0, 1, -1)
// gives "NW". The order of the tests matters for longer steps, as (2, -1, -1) fits both "E" and
// "NE" and takes the first.
std::string PathArrow::directionFor(double dx, double dy, double dz) {
    if (dx > 0 && dy < 0) return "E";
    if (dx < 0 && dy > 0) return "W";
    if (dy > 0 && dz < 0) return "NW";
    if (dy < 0 && dz > 0) return "SE";
    if (dx > 0 && dz < 0) return "NE";
    if (dx < 0 && dz > 0) return "SW";
    return "E";
}

void PathArrow::aimTo(const graph::Center& from, const graph::Center& to) {
    const auto d = to.coordinate.cubic - from.coordinate.cubic;
    play(directionFor(d.x, d.y, d.z));
}

void PathArrow::endPoint() {
    play("End");
}

void PathArrow::play(const std::string& movement) {
    if (_armature) _armature->animation().gotoAndPlay(movement);
}

void PathArrow::destroy() {
    // The destructor calls this again after an explicit call; the pointer reset below makes the
    // second call do nothing.
    if (!_armature) return;
    _armature->display()->removeFromParent();
    _armature->dispose();
    _armature.reset();
}

} // namespace currentGame::sfx
