/*
 * Checks the arithmetic behind skeletal animation against values worked out by hand: poses to
 * matrices, poses relative to a parent, tweening, easing and reading numbers from loose text.
 * Difference and tween belong together: one fills an offset with target minus start, the other
 * adds a fraction of it to the start pose.
 */
#include "zentho/skeletal/utils/TransformUtils.h"
#include "zentho/skeletal/animation/Tween.h"
#include "zentho/skeletal/utils/NumberScanner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

using zentho::skeletal::animation::Tween;
using zentho::skeletal::objects::BoneTransform;
using zentho::skeletal::utils::TransformUtils;
namespace su = zentho::skeletal::utils;

namespace {
constexpr double pi = std::numbers::pi;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// Skews are in radians. z is not among the arguments, so tests that care about it set it
// themselves.
BoneTransform pose(double x, double y, double kx, double ky, double sx, double sy) {
    BoneTransform t;
    t.setValues(x, y, kx, ky, sx, sy);
    return t;
}
} // namespace

TEST(TransformUtils, PoseToMatrix) {
    // In the expected matrix a and b follow skewY, c and d follow skewX. The last row shows it:
    // skewY 0 gives a = 1 and b = 0, skewX of 90 degrees gives c = -1 and d = 0.
    struct Case {
        BoneTransform pose;
        platform::Matrix expected;
    } cases[] = {
        {pose(5, 7, 0, 0, 2, 3), {2, 0, 0, 3, 5, 7}},
        {pose(0, 0, pi / 2, pi / 2, 1, 1), {0, 1, -1, 0, 0, 0}},
        {pose(1, 2, pi / 2, 0, 1, 1), {1, 0, -1, 0, 1, 2}}, // unequal skews shear
    };
    for (const auto& c : cases) {
        platform::Matrix m;
        TransformUtils::nodeToMatrix(c.pose, m);
        EXPECT_NEAR(m.a, c.expected.a, 1e-12);
        EXPECT_NEAR(m.b, c.expected.b, 1e-12);
        EXPECT_NEAR(m.c, c.expected.c, 1e-12);
        EXPECT_NEAR(m.d, c.expected.d, 1e-12);
        EXPECT_EQ(m.tx, c.expected.tx);
        EXPECT_EQ(m.ty, c.expected.ty);
    }
}

TEST(TransformUtils, PoseRelativeToParentKeepsOwnScales) {
    // Skews are subtracted, 0.5 - 0.2 = 0.3, but the scales stay 3 and 4 and are not divided by
    // the parent's 2.
    BoneTransform child = pose(20, 4, 0.5, 0.5, 3, 4);
    TransformUtils::transformPointWithParent(child, pose(10, 0, 0.2, 0.2, 2, 2));
    EXPECT_NEAR(child.skewX, 0.3, 1e-12);
    EXPECT_NEAR(child.skewY, 0.3, 1e-12);
    EXPECT_EQ(child.scaleX, 3);
    EXPECT_EQ(child.scaleY, 4);

    // The position does take the parent's scale into account: (20 - 10) / 2 = 5 and 4 / 2 = 2.
    BoneTransform plain = pose(20, 4, 0, 0, 1, 1);
    TransformUtils::transformPointWithParent(plain, pose(10, 0, 0, 0, 2, 2));
    EXPECT_NEAR(plain.x, 5, 1e-12);
    EXPECT_NEAR(plain.y, 2, 1e-12);

    // A flat parent cannot be inverted: the child keeps its offset from it.
    BoneTransform flat = pose(20, 4, 0, 0, 1, 1);
    TransformUtils::transformPointWithParent(flat, pose(10, 0, 0, 0, 0, 0));
    EXPECT_EQ(flat.x, 10);
    EXPECT_EQ(flat.y, 4);
}

TEST(TransformUtils, SkewDifferencesTakeTheShortWayPlusTurns) {
    const double deg = pi / 180;
    // From 170 to -170 degrees the raw difference is -340; adding 360 gives the short way, 20, and
    // one extra turn makes it 380. Both ends of the half turn are kept: 3 pi comes down to pi,
    // while -pi stays -pi.
    struct Case {
        double from, to;
        int turns;
        double expected;
    } cases[] = {
        {170 * deg, -170 * deg, 0, 20 * deg},
        {170 * deg, -170 * deg, 1, 380 * deg},
        {0, 3 * pi, 0, pi},
        {0, 7, 0, 7 - 2 * pi},
        {0, -pi, 0, -pi},
        {0, 350 * deg, 0, -10 * deg},
    };
    for (const auto& c : cases) {
        BoneTransform out;
        // A marker value: computing the offset must not write z.
        out.z = 9;
        TransformUtils::setOffSetNode(pose(0, 0, c.from, c.from, 1, 1), pose(0, 0, c.to, c.to, 1, 1), out,
                                      c.turns);
        EXPECT_NEAR(out.skewX, c.expected, 1e-9) << c.from << " -> " << c.to;
        EXPECT_NEAR(out.skewY, c.expected, 1e-9);
        EXPECT_EQ(out.z, 9);
    }
}

TEST(TransformUtils, TweenInterpolatesEightFieldsAndColours) {
    BoneTransform start = pose(0, 10, 0, 0, 1, 1), target = pose(10, 30, 1, 2, 3, 5), offset, out;
    start.z = 4;
    out.z = 7;
    // The offset holds x 10, y 20, skewY 2 and scaleY 4, so at f = 0.5 y is 10 + 10 = 20 and
    // scaleY is 1 + 2 = 3.
    TransformUtils::setOffSetNode(start, target, offset);
    for (double f : {0.0, 0.5, 1.0}) {
        TransformUtils::setTweenNode(start, offset, out, f);
        EXPECT_NEAR(out.x, 10 * f, 1e-12);
        EXPECT_NEAR(out.y, 10 + 20 * f, 1e-12);
        EXPECT_NEAR(out.skewY, 2 * f, 1e-12);
        EXPECT_NEAR(out.scaleY, 1 + 4 * f, 1e-12);
        EXPECT_EQ(out.z, 7);
    }
    // Output aliasing an input.
    BoneTransform self = start;
    TransformUtils::setTweenNode(self, offset, self, 1);
    EXPECT_NEAR(self.x, 10, 1e-12);

    platform::ColorTransform from, to, delta, got;
    to.alphaMultiplier = 0.25;
    to.redOffset = 40;
    TransformUtils::setOffSetColorTransform(from, to, delta);
    TransformUtils::setTweenColorTransform(from, delta, got, 1);
    EXPECT_EQ(got, to);
}

TEST(TweenEasing, CurvesByWeight) {
    // Expected values follow sin(p * pi / 2) for weight 1, 1 - cos(p * pi / 2) for -1 and (1 -
    // cos(p * pi)) / 2 for 2. A fractional weight mixes curve and straight line: weight 0.5 at p =
    // 0.5 lies halfway between 0.5 and 0.70711, at 0.60355. A NaN weight gives 0.
    struct Case {
        double p, e, expected;
    } cases[] = {
        {0.5, 1, 0.70711},  {0.5, 0.5, 0.60355}, {0.5, 2, 0.5},  {0.5, -1, 0.29289}, {0.5, -0.5, 0.39645},
        {0.25, 2, 0.14645}, {0.3, 0, 0.3},       {0.4, kNan, 0}, {1, 3, 1},          {0, -2, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(Tween::getEaseValue(c.p, c.e), c.expected, 1e-5) << "p=" << c.p << " e=" << c.e;
}

TEST(NumberScanner, LeadingNumbersIntegersAndWrapping) {
    // The longest numeric start counts: "1e" is 1 because its exponent has no digits, and "1,5"
    // ends at the comma. Text that starts with no number gives NaN.
    struct Num {
        const char* text;
        double expected;
    } numbers[] = {{"12px", 12},   {" -2.5e2x", -250}, {".5", 0.5},   {"5.", 5},   {"1e", 1},   {"+7", 7},
                   {"3.5px", 3.5}, {"1,5", 1},         {"abc", kNan}, {"-", kNan}, {".", kNan}, {"", kNan}};
    for (const auto& n : numbers) {
        const double got = su::scanLeadingNumber(n.text);
        if (std::isnan(n.expected))
            EXPECT_TRUE(std::isnan(got)) << n.text;
        else
            EXPECT_EQ(got, n.expected) << n.text;
    }
    EXPECT_EQ(su::scanLeadingInteger("24fps"), 24);
    EXPECT_EQ(su::scanLeadingInteger(" -3"), -3);
    EXPECT_EQ(su::scanLeadingInteger("2.9"), 2);
    EXPECT_EQ(su::scanLeadingInteger("fps"), 0);
    // Fractions are cut toward zero and the rest wraps modulo 2^32: 4294967297 is 2^32 + 1 and
    // gives 1, while 2^31 lands on the lowest integer.
    struct Int {
        double value;
        std::int32_t expected;
    } ints[] = {{2.9, 2}, {-2.9, -2}, {kNan, 0}, {INFINITY, 0}, {4294967297.0, 1}, {2147483648.0, INT32_MIN}};
    for (const auto& i : ints)
        EXPECT_EQ(su::toInt32(i.value), i.expected) << i.value;
}
