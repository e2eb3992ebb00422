#pragma once

#include "platform/RandomSource.h"

#include <deque>

namespace testsupport {

// Hands out the queued draws in order, then `fallback`; counts every draw taken.
class ScriptedRandom final : public platform::RandomSource {
public:
    explicit ScriptedRandom(double fallback = 0.99) : fallback(fallback) {}
    double next() override {
        ++taken;
        if (draws.empty()) return fallback;
        const double v = draws.front();
        draws.pop_front();
        return v;
    }

    std::deque<double> draws;
    double fallback;
    int taken = 0;
};

} // namespace testsupport
