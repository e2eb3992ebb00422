#pragma once

namespace zentho::utils {

// A 2D vector of reals; the battle camera keeps its panning speed in one.
class Vector2D {
public:
    double x = 0;
    double y = 0;

    explicit Vector2D(double x = 0, double y = 0) : x(x), y(y) {}
    double magnitude() const;
    // Scales to length 1; a zero vector stays zero (its length counts as 0.0001).
    Vector2D& normalizeEquals();
    Vector2D& multEquals(double k);
};

} // namespace zentho::utils
