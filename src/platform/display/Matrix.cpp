/*
 * Builds and inverts affine matrices; scale and rotate apply after the existing transform, so they
 * also move its translation.
 */
#include "platform/display/Matrix.h"

#include <cmath>

namespace platform {

void Matrix::invert() {
    const double det = a * d - b * c;
    if (det == 0) {
        // A flat matrix has no inverse; collapse to the translation back to the origin.
        *this = {1, 0, 0, 1, -tx, -ty};
        return;
    }
    const double na = d / det, nb = -b / det, nc = -c / det, nd = a / det;
    // The inverse must send (tx, ty) back to the origin: scale 2 with tx 10 gives na 0.5 and ntx
    // -5, so 16 maps back to 3.
    const double ntx = -(na * tx + nc * ty);
    const double nty = -(nb * tx + nd * ty);
    *this = {na, nb, nc, nd, ntx, nty};
}

void Matrix::scale(double sx, double sy) {
    *this = then({sx, 0, 0, sy, 0, 0});
}

void Matrix::rotate(double radians) {
    const double cs = std::cos(radians), sn = std::sin(radians);
    *this = then({cs, sn, -sn, cs, 0, 0});
}

Matrix Matrix::compose(double x, double y, double scaleX, double scaleY, double skewX, double skewY,
                       double rotation, double pivotX, double pivotY) {
    Matrix m;
    // The unskewed cases give the same matrix as the general one with fewer sine and cosine calls.
    if (skewX == 0 && skewY == 0) {
        if (rotation == 0) {
            m = {scaleX, 0, 0, scaleY, 0, 0};
        } else {
            const double cs = std::cos(rotation), sn = std::sin(rotation);
            m = {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, 0, 0};
        }
    } else {
        m = {std::cos(skewY + rotation) * scaleX,
             std::sin(skewY + rotation) * scaleX,
             -std::sin(skewX + rotation) * scaleY,
             std::cos(skewX + rotation) * scaleY,
             0,
             0};
    }
    // Places the pivot exactly at (x, y): with x 100, pivotX 10 and scaleX 2, tx is 80 and 10 * 2
    // + 80 is 100.
    m.tx = x - pivotX * m.a - pivotY * m.c;
    m.ty = y - pivotX * m.b - pivotY * m.d;
    return m;
}

} // namespace platform
