/*
 * Checks the small helpers for vectors, shuffling and display coordinates against results worked
 * out by hand. Randomness and textures come from process-wide services, so the tests that replace
 * them put them back before they end.
 */
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Quad.h"
#include "zentho/media/GameAssetsManager.h"
#include "zentho/utils/DisplayUtils.h"
#include "zentho/utils/RandomHelper.h"
#include "zentho/utils/Vector2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace zentho::utils;

namespace {
// Hands out a fixed list of draws.
struct ScriptedRandom : platform::RandomSource {
    std::vector<double> draws;
    std::size_t next_ = 0;
    // Starts over after the last draw, so a short list can serve many calls. The list must not be
    // empty, because its size is the divisor.
    double next() override { return draws[next_++ % draws.size()]; }
};
} // namespace

TEST(Vector2D, NormaliseAndScaleInPlace) {
    Vector2D v(3, 4);
    EXPECT_EQ(v.magnitude(), 5);
    Vector2D& same = v.normalizeEquals();
    EXPECT_EQ(&same, &v);
    EXPECT_DOUBLE_EQ(v.x, 0.6);
    EXPECT_DOUBLE_EQ(v.y, 0.8);
    v.multEquals(10);
    EXPECT_DOUBLE_EQ(v.magnitude(), 10);
    // A zero vector has no direction. Dividing by its magnitude would give NaN, so it has to stay
    // at zero.
    Vector2D zero;
    zero.normalizeEquals();
    EXPECT_EQ(zero.x, 0);
    EXPECT_EQ(zero.y, 0);
    EXPECT_FALSE(std::isnan(zero.x));
}

TEST(RandomHelper, EachIndexSwapsWithADrawOverTheWholeList) {
    auto random = std::make_shared<ScriptedRandom>();
    // n = 3: i0 <-> floor(3 * 0.9) = 2, i1 <-> 0, i2 <-> 2
    random->draws = {0.9, 0.0, 0.99};
    platform::Services::setRandom(random);
    std::vector<char> list{'a', 'b', 'c'};
    EXPECT_EQ(&RandomHelper::shuffle(list), &list);
    // Step by step: a b c becomes c b a, then b c a, and the last swap exchanges index 2 with
    // itself.
    EXPECT_EQ(list, (std::vector<char>{'b', 'c', 'a'}));
    platform::Services::reset();
}

TEST(DisplayUtils, LocalToLocalGoesThroughTheStage) {
    auto root = std::make_shared<platform::Sprite>();
    auto a = std::make_shared<platform::Sprite>();
    auto b = std::make_shared<platform::Sprite>();
    root->addChild(a);
    root->addChild(b);
    a->setPosition(100, 50);
    b->setPosition(20, 10);
    b->setScale(2);
    const auto self = DisplayUtils::localToLocal(*a, *a);
    EXPECT_EQ(self, (platform::Point{0, 0}));
    // The origin of a is (100, 50) on the stage. Taking off b's position leaves (80, 40), and b's
    // scale of 2 halves that to (40, 20).
    EXPECT_EQ(DisplayUtils::localToLocal(*a, *b), (platform::Point{40, 20}));
    auto marker = std::make_shared<platform::Quad>(1, 1);
    DisplayUtils::assignLocalToLocal(*a, *b, *marker);
    EXPECT_EQ(marker->x(), 40);
    EXPECT_EQ(marker->y(), 20);
}

TEST(DisplayUtils, FullscreenTouchableCatchesTouchesWhileInvisible) {
    zentho::media::GameAssetsManager::reset();
    zentho::media::GameAssetsManager::get_instance().addTexture("blackBackground",
                                                                platform::Texture::solid(8, 8, 0x000000aa));
    auto layer = DisplayUtils::createFullscreenTouchable();
    EXPECT_EQ(layer->getBounds(nullptr), (platform::Rectangle{0, 0, 800, 480}));
    EXPECT_GT(layer->alpha(), 0);
    // The layer stays a trace above zero: too faint to see, yet not fully transparent.
    EXPECT_LT(layer->alpha(), 0.001);
    EXPECT_EQ(layer->hitTest({799, 479}), layer);
    zentho::media::GameAssetsManager::reset();
    // The texture is gone after the reset. The helper must name it in a trace and still return a
    // layer that catches touches.
    platform::TraceCapture traces;
    auto bare = DisplayUtils::createFullscreenTouchable();
    EXPECT_TRUE(traces.contains("blackBackground"));
    EXPECT_EQ(bare->hitTest({10, 10}), bare);
}
