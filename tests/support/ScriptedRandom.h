#pragma once

#include "platform/RandomSource.h"

#include <deque>

namespace testsupport {

// Hands out the queued draws in order, then 0 for every further one.
class ScriptedRandom final : public platform::RandomSource {
public:
    double next() override {
        if (values.empty()) return 0;
        const double v = values.front();
        values.pop_front();
        return v;
    }
    std::deque<double> values;
};

} // namespace testsupport
