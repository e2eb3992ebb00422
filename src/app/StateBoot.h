#pragma once

#include "zentho/statelib/State.h"

namespace app {

// The first state: re-reads the saved game and waits one second on the black stage.
class StateBoot : public zentho::statelib::State {
public:
    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    int update() override;
    double waitUntilTime() const { return _waitUntilTime; }

private:
    double _waitUntilTime = 0; // program clock, ms
};

} // namespace app
