#pragma once

#include "platform/display/Geometry.h"
#include "zentho/skeletal/objects/BoneTransform.h"
#include "zentho/skeletal/objects/FrameData.h"
#include "zentho/skeletal/objects/MovementBoneData.h"

#include <cstdint>
#include <numbers>

namespace zentho::skeletal {
class Bone;
}

namespace zentho::skeletal::animation {

// Plays one bone's track of the current movement: blend-in, keyframe walk, easing, arrivals.
class Tween {
public:
    static constexpr double HALF_PI = std::numbers::pi / 2;

    explicit Tween(Bone& bone);

    void gotoAndPlay(const objects::MovementBoneData* track, double rawDuration, bool loop,
                     double movementEasing);
    void stop() { _isPause = true; }
    // `progress` is the fraction of the armature's current phase.
    void advanceTime(double progress, int playType);
    // The eased fraction within the current keyframe at the given track progress.
    double updateFrameData(double progress, bool listMode = false);
    void setOffset(const objects::BoneTransform& startNode, const platform::ColorTransform& startColor,
                   const objects::BoneTransform& targetNode, const platform::ColorTransform& targetColor,
                   int turns = 0);
    void updateBoneDisplayIndex(const objects::FrameData& frame);
    void arriveFrameData(const objects::FrameData& frame);
    static double getEaseValue(double progress, double easing);

    bool differentColorTransform() const { return _differentColorTransform; }
    bool isPaused() const { return _isPause; }

private:
    // The track's pose and colour at its delay phase, into the given targets.
    void getLoopListNode(objects::BoneTransform& node, platform::ColorTransform& color);

    Bone& _bone;
    objects::BoneTransform& _node;
    platform::ColorTransform& _colorTransform;
    const objects::MovementBoneData* _movementBoneData = nullptr;
    double _rawDuration = 0;
    double _tweenEasing = 0;
    double _frameTweenEasing = 0;
    double _frameDuration = 0;
    objects::BoneTransform _currentNode;
    platform::ColorTransform _currentColorTransform;
    objects::BoneTransform _offSetNode;
    platform::ColorTransform _offSetColorTransform;
    bool _differentColorTransform = false;
    double _nextFrameDataTimeEdge = 0;
    std::int32_t _nextFrameDataID = 0;
    std::int32_t _loop = -1;
    bool _isPause = true;
    const objects::FrameData* _currentFrameData = nullptr;
};

} // namespace zentho::skeletal::animation
