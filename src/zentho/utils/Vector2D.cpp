/*
 * Computes a vector's length and scales vectors in place, returning the same object so that calls
 * can be chained.
 */
#include "zentho/utils/Vector2D.h"

#include <cmath>

namespace zentho::utils {

double Vector2D::magnitude() const {
    return std::sqrt(x * x + y * y);
}

Vector2D& Vector2D::normalizeEquals() {
    double m = magnitude();
    if (m == 0) m = 0.0001;
    x /= m;
    y /= m;
    return *this;
}

Vector2D& Vector2D::multEquals(double k) {
    x *= k;
    y *= k;
    return *this;
}

} // namespace zentho::utils
