#pragma once

#include "platform/Clock.h"
#include "platform/RandomSource.h"

#include <memory>

namespace platform {

// The injectable clocks and random source. The game installs the system ones; tests install
// a ManualClock and a SeededRandom so every run is repeatable.
class Services {
public:
    static Clock& clock();
    static RandomSource& random();
    static void setClock(std::shared_ptr<Clock> clock);
    static void setRandom(std::shared_ptr<RandomSource> random);
    // Back to the system clock and a random source seeded from it.
    static void reset();
};

} // namespace platform
