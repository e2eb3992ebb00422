#include "platform/RandomSource.h"

#include <cmath>

namespace platform {

int RandomSource::nextInt(int bound) {
    if (bound <= 0) return 0;
    const int value = static_cast<int>(std::floor(next() * bound));
    return value < bound ? value : bound - 1;
}

double SeededRandom::next() {
    // 53 random bits give every double in [0, 1) on the grid of 2^-53.
    return static_cast<double>(_engine() >> 11) * 0x1.0p-53;
}

} // namespace platform
