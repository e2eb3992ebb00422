#pragma once

#include "zentho/skeletal/objects/AnimationData.h"
#include "zentho/skeletal/objects/MovementData.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zentho::skeletal {
class Armature;
}

namespace zentho::skeletal::animation {

// Plays an armature's movements by name: blend-in, then the body once or in a loop, with the
// movement-level frames and the animation events on the armature.
class Animation {
public:
    static constexpr std::int32_t SINGLE = 0;
    static constexpr std::int32_t LIST_START = 1;
    static constexpr std::int32_t LOOP_START = 2;
    static constexpr std::int32_t LIST = 3;
    static constexpr std::int32_t LOOP = 4;

    explicit Animation(Armature& armature);

    // Null does nothing; other data stops the animation first.
    void setAnimationData(const objects::AnimationData* data);
    const objects::AnimationData* animationData() const { return _animationData; }
    // Empty without data.
    std::vector<std::string> movementList() const;
    // Empty until a movement has been started.
    const std::string& movementID() const { return _movementID; }
    bool isComplete() const { return _loop == -1 && _currentTime >= _totalTime; }
    bool isPlaying() const { return _isPlaying; }
    std::int32_t playType() const { return _playType; }

    // A negative duration takes the movement's own; no loop flag takes the movement's own.
    void gotoAndPlay(const std::string& movementID, double durationTo = -1, double durationTween = -1,
                     std::optional<bool> loop = std::nullopt);
    void gotoAndStop(const std::string& movementID, double durationTo = -1, double durationTween = -1,
                     std::optional<bool> loop = std::nullopt);
    void play();
    void stop();
    void advanceTime(double seconds);
    void dispose();

private:
    void updateFrameData(double progress);
    void arriveFrameData(const objects::MovementFrameData& frame);
    bool alive() const;

    Armature* _armature;
    const objects::AnimationData* _animationData = nullptr;
    const objects::MovementData* _movementData = nullptr;
    std::string _movementID;
    bool _hasMovement = false;
    std::int32_t _playType = SINGLE;
    bool _isPlaying = false;
    double _currentTime = 0;
    double _totalTime = 0;
    double _duration = 0;
    double _rawDuration = 0;
    std::int32_t _loop = -1;
    double _nextFrameDataTimeEdge = 0;
    std::int32_t _nextFrameDataID = 0;
    bool _breakFrameWhile = false;
};

} // namespace zentho::skeletal::animation
