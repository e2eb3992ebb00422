#pragma once

namespace currentGame::idle::utils {

// Share of a unit's upkeep that remains at a factory level: 1 at level 0, falling towards `minimum`.
class IdleAmortizator {
public:
    IdleAmortizator(double minimum, double easing) : minimum(minimum), easing(easing) {}

    // (1 − minimum) / (L / easing + 1) + minimum. An easing of 0 would divide by zero: the share
    // then drops straight from 1 at level 0 to the minimum, which is the curve's limit.
    double getAmortization(double level) const {
        if (easing == 0) return level <= 0 ? 1 : minimum;
        return (1 - minimum) / (level / easing + 1) + minimum;
    }

    double minimum;
    double easing;
};

} // namespace currentGame::idle::utils
