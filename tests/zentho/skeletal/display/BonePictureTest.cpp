#include "zentho/skeletal/display/BonePicture.h"
#include "../../../support/RecordingTarget.h"
#include "platform/display/Quad.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace platform;
using zentho::skeletal::display::BonePicture;

namespace {

using testsupport::RecordingTarget;

bool sameBytes(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(Vertex)) == 0);
}

// A picture placed off its pivot, trimmed out of a larger frame, under a rotated, faded and tinted
// parent: everything the sprite and image pair apply on the way down.
std::shared_ptr<Image> picture(const std::shared_ptr<TextureSource>& source) {
    auto texture = std::make_shared<Texture>(source, Rectangle{8, 4, 16, 12});
    texture->setFrame({-2, -3, 20, 18});
    auto image = std::make_shared<Image>(texture);
    image->setPosition(-7.25, -3.5);
    return image;
}

std::vector<Vertex> draw(const std::shared_ptr<Sprite>& holder, const std::function<void(Sprite&)>& change) {
    auto root = std::make_shared<Sprite>();
    root->setRotation(0.3);
    root->setAlpha(0.7);
    ColorTransform tint;
    tint.greenMultiplier = 0.5;
    root->setColorTransform(tint);
    root->addChild(holder);
    holder->setTransformationMatrix({0.8, 0.2, -0.3, 1.1, 40.5, 12.25});
    holder->setAlpha(0.9);
    change(*holder);
    RecordingTarget target;
    root->render(target, RenderState{});
    return target.vertices;
}

} // namespace

// It draws exactly what a sprite holding the same picture draws, also once someone changes what it
// holds or hides it.
TEST(BonePicture, DrawsTheSameVerticesAsASpriteHoldingThePicture) {
    auto source = std::make_shared<TextureSource>(64, 32, std::vector<std::uint8_t>{});
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        std::size_t vertices;
    };
    const Case cases[] = {
        {"as built", [](Sprite&) {}, 4},
        {"a second child", [](Sprite& s) { s.addChild(std::make_shared<Quad>(5, 5, 0x336699)); }, 8},
        {"picture removed", [](Sprite& s) { s.removeChildAt(0); }, 0},
        {"picture hidden", [](Sprite& s) { s.getChildAt(0)->setVisible(false); }, 0},
        {"holder hidden", [](Sprite& s) { s.setVisible(false); }, 0},
        {"holder flat", [](Sprite& s) { s.setScaleY(0); }, 0},
    };
    for (const Case& c : cases) {
        auto plain = std::make_shared<Sprite>();
        plain->addChild(picture(source));
        const auto expected = draw(plain, c.change);
        const auto got = draw(std::make_shared<BonePicture>(picture(source)), c.change);
        EXPECT_EQ(got.size(), c.vertices) << c.name;
        EXPECT_TRUE(sameBytes(got, expected)) << c.name;
    }
}
