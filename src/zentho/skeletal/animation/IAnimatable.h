#pragma once

namespace zentho::skeletal::animation {

// Something the animation clock moves forward every drawn frame.
class IAnimatable {
public:
    virtual ~IAnimatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

} // namespace zentho::skeletal::animation
