#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {

// Whether a number read from a file can be a coordinate, size, scale or angle: one that stays
// finite in the renderer's single precision (a width of 1e39 is infinite there). NaN is not.
inline bool fitsGeometry(double v) {
    return std::abs(v) <= std::numeric_limits<float>::max();
}

struct Point {
    double x = 0;
    double y = 0;
    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool contains(double px, double py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
    // The smallest rectangle holding both; an empty operand is ignored.
    Rectangle unionWith(const Rectangle& o) const {
        if (o.width <= 0 && o.height <= 0) return *this;
        if (width <= 0 && height <= 0) return o;
        const double l = std::min(x, o.x), t = std::min(y, o.y);
        const double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rectangle&) const = default;
};

// Colour adjustment: channel = channel * multiplier + offset (offsets in 0..255 units).
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    bool isIdentity() const {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    // This transform applied after `inner`.
    ColorTransform after(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        r.redOffset = inner.redOffset * redMultiplier + redOffset;
        r.greenOffset = inner.greenOffset * greenMultiplier + greenOffset;
        r.blueOffset = inner.blueOffset * blueMultiplier + blueOffset;
        r.alphaOffset = inner.alphaOffset * alphaMultiplier + alphaOffset;
        return r;
    }
    bool operator==(const ColorTransform&) const = default;
};

} // namespace platform
