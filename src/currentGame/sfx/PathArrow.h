#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "zentho/skeletal/Armature.h"

#include <string>

namespace graph {
class Center;
}

namespace currentGame::sfx {

// One step of a planned path, at half opacity. Its armature stays off the animation clock: a
// movement only picks the pictures of its first frame.
class PathArrow : public platform::Sprite {
public:
    static constexpr const char* ARMATURE = "Sprites/UI/Path/Step";

    PathArrow();
    ~PathArrow() override;

    // Points from one cell towards the next.
    void aimTo(const graph::Center& from, const graph::Center& to);
    // Marks the last cell of the path.
    void endPoint();
    // Removes the picture and disposes the armature; the caller takes the arrow out of its layer.
    void destroy();

    // The movement for a step by the cube difference (dx, dy, dz); "E" when no rule fits.
    static std::string directionFor(double dx, double dy, double dz);
    const zentho::skeletal::ArmaturePtr& get_armature() const { return _armature; }

private:
    void play(const std::string& movement);

    zentho::skeletal::ArmaturePtr _armature;
};

} // namespace currentGame::sfx
