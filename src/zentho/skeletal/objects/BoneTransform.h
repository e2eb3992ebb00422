#pragma once

#include <cstdint>

namespace zentho::skeletal::objects {

// One bone pose: position and pivot in pixels, skews in radians, depth as an integer.
// A fresh pose is all zero, the scales included.
struct BoneTransform {
    double x = 0, y = 0;
    double skewX = 0, skewY = 0;
    double scaleX = 0, scaleY = 0;
    double pivotX = 0, pivotY = 0;
    std::int32_t z = 0;

    void setValues(double x_ = 0, double y_ = 0, double skewX_ = 0, double skewY_ = 0, double scaleX_ = 0,
                   double scaleY_ = 0, double pivotX_ = 0, double pivotY_ = 0, std::int32_t z_ = 0) {
        x = x_;
        y = y_;
        skewX = skewX_;
        skewY = skewY_;
        scaleX = scaleX_;
        scaleY = scaleY_;
        pivotX = pivotX_;
        pivotY = pivotY_;
        z = z_;
    }
    void copy(const BoneTransform& other) { *this = other; }
    bool operator==(const BoneTransform&) const = default;
};

} // namespace zentho::skeletal::objects
