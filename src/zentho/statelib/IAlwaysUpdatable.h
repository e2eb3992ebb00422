#pragma once

namespace zentho::statelib {

// Runs every frame after the states, whatever screen is shown.
class IAlwaysUpdatable {
public:
    virtual ~IAlwaysUpdatable() = default;
    virtual void update() = 0;
};

} // namespace zentho::statelib
