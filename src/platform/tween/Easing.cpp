/*
 * Maps linear progress to eased progress with one closed formula per kind, keeping no state
 * between calls. Back and elastic kinds leave the range 0 to 1 on the way.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {

namespace {
// Four parabolas that meet at height 1: at t = 2 / 2.75 the second gives 0.25 + 0.75 and the third
// 0.0625 + 0.9375.
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}
} // namespace

double applyEase(Ease ease, double t) {
    // Pins both ends exactly; the formula for ExpoIn alone would give 2^-10 at 0, not 0.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    constexpr double pi = std::numbers::pi;
    constexpr double back = 1.70158;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::QuadIn:
        return t * t;
    case Ease::QuadOut:
        return -t * (t - 2);
    case Ease::QuadInOut:
        // Both halves give 0.5 at the middle, so there is no jump.
        return t < 0.5 ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::CubicOut: {
        const double u = t - 1;
        return u * u * u + 1;
    }
    case Ease::SineIn:
        return 1 - std::cos(t * pi / 2);
    case Ease::SineOut:
        return std::sin(t * pi / 2);
    case Ease::SineInOut:
        return -0.5 * (std::cos(pi * t) - 1);
    case Ease::ExpoIn:
        return std::pow(2, 10 * (t - 1));
    case Ease::ExpoOut:
        return 1 - std::pow(2, -10 * t);
    case Ease::ExpoInOut:
        return t < 0.5 ? 0.5 * std::pow(2, 10 * (2 * t - 1)) : 0.5 * (2 - std::pow(2, -10 * (2 * t - 1)));
    case Ease::BackIn:
        // Dips below 0 first: about -0.088 at t = 0.5.
        return t * t * ((back + 1) * t - back);
    case Ease::BackOut: {
        const double u = t - 1;
        return u * u * ((back + 1) * u + back) + 1;
    }
    case Ease::ElasticOut:
        return std::pow(2, -10 * t) * std::sin((t - 0.075) * (2 * pi) / 0.3) + 1;
    case Ease::BounceOut:
        return bounceOut(t);
    }
    return t;
}

} // namespace platform
