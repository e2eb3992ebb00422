/*
 * Turns bone poses into matrices and computes the in-between poses and colours of an animation.
 * Tweening takes two steps: a setOffSet function stores the difference between two key values
 * once, and the matching setTween function adds a fraction of that difference to the start value.
 * Skews are angles in radians, so their differences pass through wrapSkew before they are stored.
 * The functions keep no state between calls.
 */
#include "zentho/skeletal/utils/TransformUtils.h"

#include <cmath>
#include <numbers>

namespace zentho::skeletal::utils {

void TransformUtils::nodeToMatrix(const BoneTransform& node, platform::Matrix& m) {
    const double cosY = std::cos(node.skewY), sinY = std::sin(node.skewY);
    // A plain rotation (both skews equal) needs one sine and cosine, not two.
    const bool rotation = node.skewX == node.skewY;
    const double cosX = rotation ? cosY : std::cos(node.skewX), sinX = rotation ? sinY : std::sin(node.skewX);
    m.a = node.scaleX * cosY;
    m.b = node.scaleX * sinY;
    m.c = -node.scaleY * sinX;
    m.d = node.scaleY * cosX;
    m.tx = node.x;
    m.ty = node.y;
}

// Undoes the parent's matrix on the position and subtracts its skews. With a parent at (10, 0)
// turned by 90 degrees and unscaled, a node at (10, 5) becomes (5, 0). The resulting skews are not
// wrapped here and may lie outside [-pi, pi].
void TransformUtils::transformPointWithParent(BoneTransform& node, const BoneTransform& parent) {
    platform::Matrix m;
    nodeToMatrix(parent, m);
    // A flat parent (a scale of 0) has no inverse: the child then keeps its offset from the parent.
    m.invert();
    const platform::Point p = m.transformPoint(node.x, node.y);
    node.x = p.x;
    node.y = p.y;
    node.skewX -= parent.skewX;
    node.skewY -= parent.skewY;
}

double TransformUtils::wrapSkew(double difference) {
    // fmod keeps the sign of its first argument and returns less than one full turn, so a single
    // correction below is enough: 340 degrees becomes -20. Exactly pi or -pi stays as it is.
    double r = std::fmod(difference, DOUBLE_PI);
    if (r > std::numbers::pi)
        r -= DOUBLE_PI;
    else if (r < -std::numbers::pi)
        r += DOUBLE_PI;
    return r;
}

void TransformUtils::setOffSetNode(const BoneTransform& from, const BoneTransform& to, BoneTransform& out,
                                   int turns) {
    out.x = to.x - from.x;
    out.y = to.y - from.y;
    out.scaleX = to.scaleX - from.scaleX;
    out.scaleY = to.scaleY - from.scaleY;
    out.pivotX = to.pivotX - from.pivotX;
    out.pivotY = to.pivotY - from.pivotY;
    // Turns are added after wrapping, which would otherwise remove them. From 170 to -170 degrees
    // the raw difference of -340 wraps to 20; with one turn it is 380.
    out.skewX = wrapSkew(to.skewX - from.skewX) + turns * DOUBLE_PI;
    out.skewY = wrapSkew(to.skewY - from.skewY) + turns * DOUBLE_PI;
}

// The fraction is not clamped: 0 gives the start, 1 the full offset, and values outside that range
// extrapolate. Skews may end whole turns away from the target's own number while showing the same
// angle.
void TransformUtils::setTweenNode(const BoneTransform& start, const BoneTransform& offset, BoneTransform& out,
                                  double f) {
    out.x = start.x + f * offset.x;
    out.y = start.y + f * offset.y;
    out.skewX = start.skewX + f * offset.skewX;
    out.skewY = start.skewY + f * offset.skewY;
    out.scaleX = start.scaleX + f * offset.scaleX;
    out.scaleY = start.scaleY + f * offset.scaleY;
    out.pivotX = start.pivotX + f * offset.pivotX;
    out.pivotY = start.pivotY + f * offset.pivotY;
}

void TransformUtils::setOffSetColorTransform(const platform::ColorTransform& from,
                                             const platform::ColorTransform& to,
                                             platform::ColorTransform& out) {
    out.alphaOffset = to.alphaOffset - from.alphaOffset;
    out.redOffset = to.redOffset - from.redOffset;
    out.greenOffset = to.greenOffset - from.greenOffset;
    out.blueOffset = to.blueOffset - from.blueOffset;
    out.alphaMultiplier = to.alphaMultiplier - from.alphaMultiplier;
    out.redMultiplier = to.redMultiplier - from.redMultiplier;
    out.greenMultiplier = to.greenMultiplier - from.greenMultiplier;
    out.blueMultiplier = to.blueMultiplier - from.blueMultiplier;
}

// Results are not limited to a valid colour range. A multiplier going from 1 to 0.2 has offset
// -0.8, so a fraction of 0.25 gives 0.8.
void TransformUtils::setTweenColorTransform(const platform::ColorTransform& start,
                                            const platform::ColorTransform& offset,
                                            platform::ColorTransform& out, double f) {
    out.alphaOffset = start.alphaOffset + f * offset.alphaOffset;
    out.redOffset = start.redOffset + f * offset.redOffset;
    out.greenOffset = start.greenOffset + f * offset.greenOffset;
    out.blueOffset = start.blueOffset + f * offset.blueOffset;
    out.alphaMultiplier = start.alphaMultiplier + f * offset.alphaMultiplier;
    out.redMultiplier = start.redMultiplier + f * offset.redMultiplier;
    out.greenMultiplier = start.greenMultiplier + f * offset.greenMultiplier;
    out.blueMultiplier = start.blueMultiplier + f * offset.blueMultiplier;
}

} // namespace zentho::skeletal::utils
