#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Matrix.h"
#include "zentho/skeletal/objects/BoneTransform.h"

#include <numbers>

namespace zentho::skeletal::utils {

// Pose and colour arithmetic shared by the reader, the bones and the tweens. Outputs may alias
// inputs: each output field is computed from the same field of the inputs. Nothing allocates.
class TransformUtils {
public:
    static constexpr double DOUBLE_PI = 2 * std::numbers::pi;
    using BoneTransform = objects::BoneTransform;

    // a = sx cos(kY), b = sx sin(kY), c = -sy sin(kX), d = sy cos(kX), t = position; pivots ignored.
    static void nodeToMatrix(const BoneTransform& node, platform::Matrix& matrix);
    // Rewrites an armature-space pose in the space of its parent's pose; scales stay as they are.
    static void transformPointWithParent(BoneTransform& node, const BoneTransform& parent);
    // out = to - from, skews the short way round plus whole turns; out.z is left alone.
    static void setOffSetNode(const BoneTransform& from, const BoneTransform& to, BoneTransform& out,
                              int turns = 0);
    // out = start + fraction * offset in the eight real fields; out.z is left alone.
    static void setTweenNode(const BoneTransform& start, const BoneTransform& offset, BoneTransform& out,
                             double fraction);
    static void setOffSetColorTransform(const platform::ColorTransform& from,
                                        const platform::ColorTransform& to, platform::ColorTransform& out);
    static void setTweenColorTransform(const platform::ColorTransform& start,
                                       const platform::ColorTransform& offset, platform::ColorTransform& out,
                                       double fraction);
    // A skew difference brought into [-pi, pi].
    static double wrapSkew(double difference);
};

} // namespace zentho::skeletal::utils
