#pragma once

namespace platform {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicOut,
    SineIn,
    SineOut,
    SineInOut,
    ExpoIn,
    ExpoOut, // the default of every tween that names none
    ExpoInOut,
    BackIn,
    BackOut,
    ElasticOut,
    BounceOut,
};

// Eased progress for linear progress t in [0, 1]; 0 maps to 0 and 1 to 1 for every kind.
double applyEase(Ease ease, double t);

} // namespace platform
