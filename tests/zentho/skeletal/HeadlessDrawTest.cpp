/*
 * Draws an armature into memory with SDL's software renderer and compares single pixels with
 * positions computed independently. The test builds one bone with skew, scale and pivot, mirrors
 * the armature on a stage, and repeats the same transform by hand to know where each point of the
 * picture should fall.
 */
#include "SkeletalTestKit.h"

#include "platform/GpuRenderer.h"
#include "platform/display/Stage.h"
#include "zentho/skeletal/utils/TransformUtils.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace zentho::skeletal;

namespace {

// Draws the stage with the software renderer into memory and gives its RGBA pixels.
std::vector<std::uint32_t> renderPixels(platform::Stage& stage) {
    const int w = stage.stageWidth(), h = stage.stageHeight();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::vector<std::uint32_t> pixels;
    // Without a renderer the result stays empty, which the caller's size check catches before any
    // pixel is indexed.
    if (sdl) {
        {
            // The inner scope ends the GpuRenderer before the SDL renderer it draws with is
            // destroyed.
            platform::GpuRenderer renderer(sdl);
            renderer.renderStage(stage, {0, 0, w, h});
        }
        // SDL may batch draw commands; presenting flushes them into the surface before its pixels
        // are read.
        SDL_RenderPresent(sdl);
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels);
        // Rows advance by pitch, which may be larger than w * 4.
        for (int y = 0; y < h; ++y, row += surface->pitch)
            for (int x = 0; x < w; ++x)
                pixels.push_back(row[x * 4] << 24 | row[x * 4 + 1] << 16 | row[x * 4 + 2] << 8 |
                                 row[x * 4 + 3]);
        SDL_DestroyRenderer(sdl);
    }
    SDL_FreeSurface(surface);
    return pixels;
}

} // namespace

// A picture on a sheared, pivoted, mirrored bone lands where the bone's matrix puts it.
TEST(HeadlessDraw, ArmatureDrawnThroughTheSoftwareRenderer) {
    factorys::BaseFactory factory;
    factory.addSkeletonData(objects::XMLDataParser::parseSkeletonText(
        R"(<skeleton name="s" frameRate="10"><armatures><armature name="Flag">
             <b name="pole" x="0" y="0" kX="30" kY="0" cX="2" pX="4" pY="2"><d name="Red"/></b>
           </armature></armatures></skeleton>)",
        "s.xml"));
    factory.addTextureAtlas(skeletal_test::atlas(R"(<TextureAtlas name="s" width="64" height="64">
        <SubTexture name="Red" x="0" y="0" width="10" height="6"/></TextureAtlas>)",
                                                 0xff0000ff));
    auto flag = factory.buildArmature("Flag");
    ASSERT_TRUE(flag);
    platform::Stage stage(80, 60);
    flag->display()->setPosition(40, 30);
    flag->display()->setScaleX(-1); // the owner mirrors it
    stage.addChild(flag->display());
    const auto pixels = renderPixels(stage);
    ASSERT_EQ(pixels.size(), 80u * 60u);

    objects::BoneTransform pose;
    pose.setValues(0, 0, std::numbers::pi / 6, 0, 2, 1);
    platform::Matrix m;
    utils::TransformUtils::nodeToMatrix(pose, m);
    // Shifts the matrix so that the pivot (4, 2), not the picture's corner, lands on the bone's
    // position.
    m.tx -= m.a * 4 + m.c * 2;
    m.ty -= m.b * 4 + m.d * 2;
    // Mirrors x and moves to the sprite's place: a point at x 10 ends at 40 - 10 = 30.
    const platform::Matrix world = m.then({-1, 0, 0, 1, 40, 30});
    auto at = [&](double lx, double ly) {
        const auto p = world.transformPoint(lx, ly);
        return pixels[static_cast<int>(p.y) * 80 + static_cast<int>(p.x)];
    };
    // Inside the picture, near its corners and centre.
    for (auto [lx, ly] : {std::pair{5.0, 3.0}, {1.0, 1.0}, {9.0, 5.0}, {1.0, 5.0}, {9.0, 1.0}})
        EXPECT_EQ(at(lx, ly), 0xff0000ffu) << lx << "," << ly;
    // Outside it; and where it would be without the mirror.
    for (auto [lx, ly] : {std::pair{-2.0, 3.0}, {12.0, 3.0}, {5.0, -2.0}, {5.0, 8.0}})
        EXPECT_NE(at(lx, ly), 0xff0000ffu) << lx << "," << ly;
    // The point is 5 right of the pivot, about 10 pixels once doubled; the mirrored picture
    // reaches only 4, about 8 pixels, on that side.
    const auto unmirrored = m.then({1, 0, 0, 1, 40, 30}).transformPoint(9, 3);
    EXPECT_NE(pixels[static_cast<int>(unmirrored.y) * 80 + static_cast<int>(unmirrored.x)], 0xff0000ffu);
}
