/*
 * Runs an armature's current movement as a sequence of phases: a blend-in, then a body played once
 * or looped. gotoAndPlay resets the shared playback state and starts the bones' tweens on their
 * tracks. advanceTime turns seconds into p, the progress through the phase, passes it to the
 * tweens, then walks the movement-level frames and sends the phase event last. Listeners run along
 * the way may dispose the armature or start another movement, hence the repeated alive() checks
 * and the shared pointer held during such calls.
 */
#include "zentho/skeletal/animation/Animation.h"

#include "zentho/skeletal/Armature.h"
#include "zentho/skeletal/events/AnimationEvent.h"
#include "zentho/skeletal/events/FrameEvent.h"

#include "zentho/skeletal/utils/NumberScanner.h"

#include <cmath>
#include <memory>

namespace zentho::skeletal::animation {

Animation::Animation(Armature& armature) : _armature(&armature) {}

bool Animation::alive() const {
    return _armature && !_armature->isDisposed();
}

void Animation::setAnimationData(const objects::AnimationData* data) {
    if (!data) return;
    stop();
    _animationData = data;
}

std::vector<std::string> Animation::movementList() const {
    return _animationData ? _animationData->movementList() : std::vector<std::string>{};
}

void Animation::gotoAndPlay(const std::string& movementID, double durationTo, double durationTween,
                            std::optional<bool> loop) {
    if (!alive() || !_animationData) return;
    const objects::MovementData* movement = _animationData->getMovementData(movementID);
    if (!movement) return;
    // Holds the armature for the whole call, since listeners run below may drop the last outside
    // reference to it.
    const auto keep = _armature->weak_from_this().lock();

    // Read before the fields are overwritten: the blend-in length and the change event both need
    // the state left behind.
    const bool hadMovement = _hasMovement;
    std::string previous = _movementID;
    _movementData = movement;
    _isPlaying = true;
    _currentTime = 0;
    // Tells a running updateFrameData loop, which may have led to this call through a frame, that
    // its frame list belongs to the movement just left.
    _breakFrameWhile = true;
    _movementID = movementID;
    _hasMovement = true;

    // The first movement of an armature starts without a blend-in.
    _totalTime = durationTo >= 0 ? durationTo : (hadMovement ? movement->durationTo : 0);
    // The negated test also turns NaN into 0.
    if (!(_totalTime >= 0)) _totalTime = 0;
    _duration = durationTween >= 0 ? durationTween : movement->durationTween;
    if (!(_duration >= 0)) _duration = 0;
    const bool looping = loop.value_or(movement->loop);
    // Zero or more counts finished cycles; -1 marks a movement that does not loop, which
    // isComplete() relies on.
    _loop = looping ? 0 : -1;
    _rawDuration = movement->duration;
    // A movement without length has no body, so its blend-in is all there is and no frame walk
    // needs resetting.
    if (_rawDuration == 0) {
        _playType = SINGLE;
    } else {
        _nextFrameDataTimeEdge = 0;
        _nextFrameDataID = 0;
        _playType = looping ? LOOP_START : LIST_START;
    }

    // Indexed, with the size read again on each step, because a nested armature's listeners may
    // change the bone list. The copied pointer keeps the current bone alive.
    const auto& bones = _armature->boneDepthList();
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePtr bone = bones[i];
        if (const objects::MovementBoneData* track = movement->getMovementBoneData(bone->name)) {
            bone->tween().gotoAndPlay(track, _rawDuration, looping, movement->tweenEasing);
            if (const ArmaturePtr nested = bone->childArmature()) nested->animation().gotoAndPlay(movementID);
            if (!alive()) return;
        } else {
            // A bone without a track is only paused and keeps its pose and display, whereas an
            // empty track takes the display off stage.
            bone->tween().stop();
        }
    }

    if (_armature->hasEventListener(events::AnimationEvent::MOVEMENT_CHANGE)) {
        events::AnimationEvent event(events::AnimationEvent::MOVEMENT_CHANGE);
        event.exMovementID = hadMovement ? previous : std::string();
        event.movementID = _movementID;
        _armature->dispatchEvent(event);
    }
}

void Animation::gotoAndStop(const std::string& movementID, double durationTo, double durationTween,
                            std::optional<bool> loop) {
    gotoAndPlay(movementID, durationTo, durationTween, loop);
    // Also stops the current movement when the requested one is unknown and gotoAndPlay did
    // nothing.
    stop();
}

void Animation::play() {
    if (!alive() || !_animationData) return;
    if (!_hasMovement) {
        const auto& names = _animationData->movementNames();
        if (!names.empty()) gotoAndPlay(std::string(names.front()));
    } else if (isComplete()) {
        // The name is copied because gotoAndPlay takes a reference and assigns _movementID while
        // using it.
        gotoAndPlay(std::string(_movementID));
    } else if (!_isPlaying) {
        _isPlaying = true;
        const auto& bones = _armature->boneDepthList();
        for (std::size_t i = 0; i < bones.size(); ++i)
            if (const ArmaturePtr nested = bones[i]->childArmature()) nested->animation().play();
    }
}

void Animation::stop() {
    // Time and phase stay as they are, so play() can resume an unfinished movement where it
    // halted.
    _isPlaying = false;
    if (!_armature) return;
    const auto& bones = _armature->boneDepthList();
    for (std::size_t i = 0; i < bones.size(); ++i)
        if (const ArmaturePtr nested = bones[i]->childArmature()) nested->animation().stop();
}

void Animation::advanceTime(double seconds) {
    if (!alive() || !_isPlaying) return;
    // A finished one-shot phase returns here, so COMPLETE is not prepared again. A zero length
    // passes and is handled below as a phase that ends at once.
    if (!(_loop > 0 || _currentTime < _totalTime || _totalTime == 0)) return;
    const auto keep = _armature->weak_from_this().lock();

    double p;
    if (_totalTime > 0) {
        _currentTime += seconds;
        p = _currentTime / _totalTime;
    } else {
        _currentTime = _totalTime = 1;
        p = 1;
    }

    // Built now but sent after the tweens and frames have moved. It therefore keeps this
    // movement's name even if a frame starts another one meanwhile.
    std::unique_ptr<events::AnimationEvent> prepared;
    auto prepare = [&](const char* type) {
        if (_armature->hasEventListener(type)) {
            prepared = std::make_unique<events::AnimationEvent>(type);
            prepared->movementID = _movementID;
        }
    };
    if (_playType == LOOP) {
        // Time keeps growing across cycles: with a 2 second body and 5 seconds elapsed, p is 2.5
        // and two cycles are done. Skipping several cycles in one step still gives one event.
        const double cycles = std::floor(p);
        const std::int32_t c = utils::clampToInt32(cycles, _loop);
        if (c != _loop) {
            _loop = c;
            _nextFrameDataTimeEdge = 0;
            prepare(events::AnimationEvent::LOOP_COMPLETE);
        }
    } else if (p >= 1) {
        switch (_playType) {
        case SINGLE:
            p = 1;
            break;
        case LIST_START:
        case LOOP_START:
            // Time beyond the blend-in is dropped: the body begins at 0.
            p = 0;
            _playType = _playType == LIST_START ? LIST : LOOP;
            _currentTime = 0;
            // The body's length replaces the blend-in's. The tweens below already get the new
            // phase with p = 0 and so arrive at their opening keyframe in this same call.
            _totalTime = _duration;
            prepare(events::AnimationEvent::START);
            break;
        case LIST:
            p = 1;
            prepare(events::AnimationEvent::COMPLETE);
            break;
        default:
            break;
        }
    }

    // Copied because a listener run by a tween may start another movement and change _playType,
    // while p still belongs to this phase.
    const std::int32_t playType = _playType;
    const auto& bones = _armature->boneDepthList();
    // A tween that reaches a keyframe holds its bone while it runs listeners.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i]->tween().advanceTime(p, playType);
        if (!alive()) return;
    }

    if ((_playType == LIST || _playType == LOOP) && _movementData &&
        !_movementData->movementFrameList().empty()) {
        // Leaves the fraction within the cycle, such as 0.5 from 2.5. The tweens were given the
        // full value, as they count cycles themselves.
        if (_playType == LOOP && _loop > 0) p -= _loop;
        updateFrameData(p);
        if (!alive()) return;
    }

    if (prepared) _armature->dispatchEvent(*prepared);
}

void Animation::updateFrameData(double p) {
    const auto& frames = _movementData->movementFrameList();
    const auto n = static_cast<std::int32_t>(frames.size());
    const bool looping = _playType == LOOP;
    // Time in the units of the frame durations. With a length of 20 and frames of 5 and 15, p =
    // 0.8 gives t = 16, so a first walk arrives at both frames in order and leaves the edge at 20.
    const double t = _rawDuration * p;
    if (t < _nextFrameDataTimeEdge) return;
    _breakFrameWhile = false;
    // A loop whose frames are shorter than the movement wraps within one advance; another pass is
    // taken only when the last one moved the edge on, so durations that sum to zero, are negative
    // or NaN stop after one pass.
    constexpr std::int32_t kMaxPasses = 64;
    double passStart = _nextFrameDataTimeEdge;
    for (std::int32_t steps = 1;; ++steps) {
        if (_nextFrameDataID >= n) {
            if (!looping) return; // a list movement reaches its frames once
            _nextFrameDataID = 0;
        }
        const objects::MovementFrameData& frame = frames[_nextFrameDataID];
        _nextFrameDataTimeEdge += frame.duration;
        ++_nextFrameDataID;
        if (looping && _nextFrameDataID >= n) _nextFrameDataID = 0;
        arriveFrameData(frame);
        // The arrival may have disposed the animation or switched movements, so this is checked
        // before the walk goes on. The negated comparison also stops on NaN.
        if (!alive() || _breakFrameWhile || !(t >= _nextFrameDataTimeEdge)) return;
        if (steps % n == 0) {
            if (!looping || !(_nextFrameDataTimeEdge > passStart) || steps >= n * kMaxPasses) return;
            passStart = _nextFrameDataTimeEdge;
        }
    }
}

void Animation::arriveFrameData(const objects::MovementFrameData& frame) {
    if (!frame.event.empty() && _armature->hasEventListener(events::FrameEvent::MOVEMENT_FRAME_EVENT)) {
        events::FrameEvent event(events::FrameEvent::MOVEMENT_FRAME_EVENT);
        event.movementID = _movementID;
        event.frameLabel = frame.event;
        _armature->dispatchEvent(event);
        if (!alive()) return;
    }
    // Comes after the event, so a movement named by the frame replaces one that a listener has
    // just started.
    if (!frame.movement.empty()) gotoAndPlay(frame.movement);
}

void Animation::dispose() {
    // Must come first, as stop() needs the armature to reach the nested ones. Once the pointer is
    // null, alive() is false and later play or advance calls return at once.
    stop();
    _animationData = nullptr;
    _movementData = nullptr;
    _armature = nullptr;
}

} // namespace zentho::skeletal::animation
