#pragma once

#include "platform/display/Geometry.h"

namespace platform {

// Affine 2D matrix: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix identity() { return {}; }
    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    Point transformPoint(double x, double y) const { return {a * x + c * y + tx, b * x + d * y + ty}; }
    Point transformPoint(const Point& p) const { return transformPoint(p.x, p.y); }
    // Transforms a direction: translation left out.
    Point deltaTransformPoint(double x, double y) const { return {a * x + c * y, b * x + d * y}; }

    // This matrix followed by `after` (first apply this, then `after`).
    Matrix then(const Matrix& m) const {
        return {a * m.a + b * m.c, a * m.b + b * m.d,          c * m.a + d * m.c,
                c * m.b + d * m.d, tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty};
    }
    void invert();
    Matrix inverted() const {
        Matrix m = *this;
        m.invert();
        return m;
    }
    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    void scale(double sx, double sy);
    void rotate(double radians);

    // Composition used by display objects: pivot, scale, skew, rotation, then position.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double skewX, double skewY,
                          double rotation, double pivotX, double pivotY);

    bool operator==(const Matrix&) const = default;
};

} // namespace platform
