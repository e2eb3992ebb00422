/*
 * Moves one bone's tween pose and colour along its track. gotoAndPlay prepares a blend from the
 * present pose to the track's starting pose; advanceTime then turns phase progress into an eased
 * fraction and applies it to the stored start and offset. In the body, updateFrameData walks the
 * keyframes by a time edge and sets up the segment to the next one. Reaching a keyframe leaves a
 * pending pointer, which advanceTime consumes last, because the arrival switches the display and
 * may run listeners that destroy this tween.
 */
#include "zentho/skeletal/animation/Tween.h"

#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/Bone.h"
#include "zentho/skeletal/events/FrameEvent.h"
#include "zentho/skeletal/utils/TransformUtils.h"

#include "zentho/skeletal/utils/NumberScanner.h"

#include <cmath>
#include <limits>

namespace zentho::skeletal::animation {

using objects::BoneTransform;
using objects::FrameData;
using utils::TransformUtils;

namespace {
// Used as an easing value meaning no interpolation: advanceTime then writes the pose only when a
// keyframe has been reached.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Bounds the walk over a list whose durations are positive but vanishingly small.
constexpr std::size_t kMaxPasses = 64;
} // namespace

// The pose and colour are references into the bone, so each step writes straight to it. Bone
// declares both before its tween, so they exist when this runs.
Tween::Tween(Bone& bone)
    : _bone(bone), _node(bone.tweenNode()), _colorTransform(bone.tweenColorTransform()) {}

void Tween::gotoAndPlay(const objects::MovementBoneData* track, double rawDuration, bool loop,
                        double movementEasing) {
    _movementBoneData = track;
    // Playback below reads frameList[0] unchecked, so an empty track must leave the tween paused.
    if (!track || track->frameList.empty()) {
        _bone.changeDisplay(-1);
        _isPause = true;
        return;
    }
    _isPause = false;
    // Drops an arrival still pending from the previous track.
    _currentFrameData = nullptr;
    _loop = loop ? 0 : -1;
    _nextFrameDataTimeEdge = 0;
    _nextFrameDataID = 0;
    _rawDuration = rawDuration;
    _tweenEasing = movementEasing;

    const auto& frames = track->frameList;
    BoneTransform targetNode;
    platform::ColorTransform targetColor;
    const FrameData* applied = nullptr;
    if (frames.size() == 1) {
        _frameTweenEasing = 1;
        // A zero length makes advanceTime treat the track as a single pose in any phase: it blends
        // to the keyframe and then pauses.
        _rawDuration = 0;
        applied = &frames[0];
        targetNode = frames[0].node;
        targetColor = frames[0].colorTransform;
    } else if (loop && track->delay != 0) {
        // A delayed loop starts partway through its track, so the blend aims at the pose there. No
        // keyframe is applied, and the display stays as it is until the body reaches one.
        getLoopListNode(targetNode, targetColor);
    } else {
        _frameTweenEasing = 1;
        applied = &frames[0];
        targetNode = frames[0].node;
        targetColor = frames[0].colorTransform;
    }
    // An off-stage bone does not blend: it starts at its target.
    const BoneTransform startNode = _bone.isOnStage() ? _node : targetNode;
    const platform::ColorTransform startColor = _colorTransform;
    setOffset(startNode, startColor, targetNode, targetColor, 0);
    // Comes last because changing the slot can alter isOnStage(), which chose the start pose
    // above.
    if (applied) updateBoneDisplayIndex(*applied);
}

void Tween::getLoopListNode(BoneTransform& node, platform::ColorTransform& color) {
    const auto& frames = _movementBoneData->frameList;
    const std::size_t n = frames.size();
    // With a length of 20, a delay of 0.4 and keyframes of 5 and 15, d is 8. The walk stops on the
    // second keyframe with sum 20, and f becomes 1 - 12 / 15 = 0.2. The keyframe after the last is
    // the first again.
    const double d = _rawDuration * _movementBoneData->delay;
    double sum = 0;
    std::size_t current = 0;
    // One pass at most: a list whose durations never reach d ends on its last keyframe.
    for (std::size_t i = 0; i < n; ++i) {
        current = i;
        sum += frames[i].duration;
        if (d < sum) break;
    }
    const FrameData& cur = frames[current];
    const FrameData& next = frames[(current + 1) % n];
    _frameTweenEasing = next.displayIndex >= 0 ? cur.tweenEasing : kNaN;
    double f = cur.duration > 0 ? 1 - (sum - d) / cur.duration : 0;
    if (!std::isfinite(f)) f = 0;
    // The movement's easing overrides the keyframe's unless it is NaN; 0 means linear and leaves f
    // unchanged.
    const double e = std::isnan(_tweenEasing) ? cur.tweenEasing : _tweenEasing;
    if (e != 0) f = getEaseValue(f, e);
    BoneTransform offset;
    TransformUtils::setOffSetNode(cur.node, next.node, offset);
    node = cur.node;
    TransformUtils::setTweenNode(cur.node, offset, node, f);
    platform::ColorTransform colorOffset;
    TransformUtils::setOffSetColorTransform(cur.colorTransform, next.colorTransform, colorOffset);
    TransformUtils::setTweenColorTransform(cur.colorTransform, colorOffset, color, f);
}

void Tween::advanceTime(double p, int playType) {
    if (_isPause) return;
    if (_rawDuration == 0) {
        playType = Animation::SINGLE;
        // Animation passes p = 0 when the blend-in gives way to the body. For a single pose that
        // means the blend is over, so it counts as 1.
        if (p == 0) p = 1;
    }
    double f;
    if (playType == Animation::LOOP) {
        // Here p still includes whole cycles. With p = 1.5, scale 1 and delay 0.25, q is 1.75:
        // cycle 1 at fraction 0.75. A scale of 0.5 runs the track twice per movement.
        double q = p / _movementBoneData->scale + _movementBoneData->delay;
        const double cycles = std::floor(q);
        const std::int32_t c = utils::clampToInt32(cycles, 0);
        // The fraction falls back at a new cycle, so the edge and the keyframe index must restart
        // with it.
        if (c != _loop) {
            _nextFrameDataTimeEdge = 0;
            _nextFrameDataID = 0;
            _loop = c;
        }
        q -= cycles;
        f = updateFrameData(q);
    } else if (playType == Animation::LIST) {
        f = updateFrameData(p, true);
    } else if (playType == Animation::SINGLE && p == 1) {
        // The exact comparison works because Animation clamps a finished phase to 1. The tween
        // lands on the target, queues the first keyframe's arrival and needs no further steps.
        _currentFrameData = &_movementBoneData->frameList[0];
        _isPause = true;
        f = 1;
    } else {
        // The blend-in slows toward its end: halfway through, f is already about 0.71.
        f = std::sin(p * HALF_PI);
    }
    if (!std::isnan(_frameTweenEasing) || _currentFrameData) {
        TransformUtils::setTweenNode(_currentNode, _offSetNode, _node, f);
        if (_differentColorTransform)
            TransformUtils::setTweenColorTransform(_currentColorTransform, _offSetColorTransform,
                                                   _colorTransform, f);
    }
    if (const FrameData* arrived = _currentFrameData) {
        // Cleared before the call, so the keyframe arrives once, and no member is touched
        // afterwards, since this tween may be gone by then.
        _currentFrameData = nullptr;
        arriveFrameData(*arrived);
    }
}

double Tween::updateFrameData(double p, bool listMode) {
    const auto& frames = _movementBoneData->frameList;
    const std::size_t n = frames.size();
    // With a length of 20 and keyframes of 4, 6 and 10, p = 0.6 gives t = 12. The edge moves from
    // 0 to 4, 10 and 20, the third keyframe becomes current, and f is 1 - 8 / 10 = 0.2. Keyframes
    // passed over in one step do not arrive; only the last one reached does.
    const double t = _rawDuration * p;
    if (t >= _nextFrameDataTimeEdge) {
        const FrameData* current = nullptr;
        // A track shorter than its movement wraps within one advance; another pass is taken only
        // when the last one moved the edge on, so durations that sum to zero, are negative or NaN
        // stop after one pass.
        double passStart = _nextFrameDataTimeEdge;
        for (std::size_t steps = 1;; ++steps) {
            if (_nextFrameDataID < 0 || static_cast<std::size_t>(_nextFrameDataID) >= n) _nextFrameDataID = 0;
            current = &frames[_nextFrameDataID];
            _frameDuration = current->duration;
            _nextFrameDataTimeEdge += current->duration;
            if (++_nextFrameDataID >= static_cast<std::int32_t>(n)) _nextFrameDataID = 0;
            if (listMode && current == &frames[n - 1]) break;
            if (!(t >= _nextFrameDataTimeEdge)) break;
            if (steps % n == 0) {
                if (!(_nextFrameDataTimeEdge > passStart) || steps >= n * kMaxPasses) break;
                passStart = _nextFrameDataTimeEdge;
            }
        }
        const FrameData& next = frames[_nextFrameDataID];
        // A bone does not interpolate toward a keyframe that hides it.
        _frameTweenEasing = next.displayIndex >= 0 ? current->tweenEasing : kNaN;
        setOffset(current->node, current->colorTransform, next.node, next.colorTransform, next.tweenRotate);
        _currentFrameData = current;
        // A one-shot track ends on its last keyframe. The segment just set leads back to the
        // first, so returning 0 holds the bone in place.
        if (listMode && current == &frames[n - 1]) {
            _isPause = true;
            return 0;
        }
    }
    double f = _frameDuration > 0 ? 1 - (_nextFrameDataTimeEdge - t) / _frameDuration : 1;
    if (std::isnan(f)) f = 0;
    const double e = std::isnan(_tweenEasing) ? _frameTweenEasing : _tweenEasing;
    if (std::isnan(e)) return 0;
    if (e == 0) return f;
    return getEaseValue(f, e);
}

void Tween::setOffset(const BoneTransform& startNode, const platform::ColorTransform& startColor,
                      const BoneTransform& targetNode, const platform::ColorTransform& targetColor,
                      int turns) {
    _currentNode = startNode;
    TransformUtils::setOffSetNode(startNode, targetNode, _offSetNode, turns);
    _currentColorTransform = startColor;
    TransformUtils::setOffSetColorTransform(startColor, targetColor, _offSetColorTransform);
    const auto& o = _offSetColorTransform;
    // When no colour component differs, advanceTime skips the colour step altogether.
    _differentColorTransform = o.alphaOffset != 0 || o.redOffset != 0 || o.greenOffset != 0 ||
                               o.blueOffset != 0 || o.alphaMultiplier != 0 || o.redMultiplier != 0 ||
                               o.greenMultiplier != 0 || o.blueMultiplier != 0;
}

void Tween::updateBoneDisplayIndex(const FrameData& frame) {
    // A keyframe that hides the bone leaves its depth alone, and the armature is told only when z
    // really changes.
    if (frame.displayIndex >= 0 && frame.node.z != _node.z) {
        _node.z = frame.node.z;
        if (Armature* armature = _bone.armature()) armature->setBonesIndexChanged();
    }
    _bone.changeDisplay(frame.displayIndex);
}

void Tween::arriveFrameData(const FrameData& frame) {
    // Listeners below may drop the armature and with it this bone and tween.
    const auto keepBone = _bone.weak_from_this().lock();
    // Slot and visibility change before the event, so listeners find the bone as the new keyframe
    // shows it.
    updateBoneDisplayIndex(frame);
    _bone.setVisible(frame.visible);
    Armature* armature = _bone.armature();
    if (!frame.event.empty() && armature &&
        armature->hasEventListener(events::FrameEvent::BONE_FRAME_EVENT)) {
        // Held so that isDisposed() can still be asked after the listeners have run.
        const auto keep = armature->weak_from_this().lock();
        events::FrameEvent event(events::FrameEvent::BONE_FRAME_EVENT, false, &_bone);
        event.movementID = armature->animation().movementID();
        event.frameLabel = frame.event;
        armature->dispatchEvent(event);
        if (armature->isDisposed()) return;
    }
    // Looked up after the slot change and the event, so the movement goes to the nested armature
    // that is current now.
    if (!frame.movement.empty())
        if (const auto nested = _bone.childArmature()) nested->animation().gotoAndPlay(frame.movement);
}

double Tween::getEaseValue(double p, double e) {
    if (std::isnan(e)) return 0;
    // The easing weighs a curve against the straight line. At p = 0.5, an easing of 1 gives about
    // 0.71, 0.5 gives about 0.60 and -1 gives about 0.29. Above 1 the curve is slow at both ends:
    // easing 2 turns 0.25 into about 0.15. Progress 0 and 1 stay fixed in each branch.
    if (e > 1) return p + (e - 1) * (0.5 * (1 - std::cos(std::numbers::pi * p)) - p);
    if (e > 0) return p + e * (std::sin(p * HALF_PI) - p);
    if (e < 0) return p + std::abs(e) * (1 - std::cos(p * HALF_PI) - p);
    return p;
}

} // namespace zentho::skeletal::animation
