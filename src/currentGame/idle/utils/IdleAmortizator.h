#pragma once

namespace currentGame::idle::utils {

// Share of a unit's upkeep that remains at a factory level: 1 at level 0, falling towards `minimum`.
class IdleAmortizator {
public:
    IdleAmortizator(double minimum, double easing) : minimum(minimum), easing(easing) {}

    // (1 − minimum) / (L / easing + 1) + minimum.
    double getAmortization(double level) const { return (1 - minimum) / (level / easing + 1) + minimum; }

    double minimum;
    double easing;
};

} // namespace currentGame::idle::utils
