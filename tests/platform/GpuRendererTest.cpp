#include "platform/GpuRenderer.h"
#include "platform/display/Image.h"
#include "platform/display/Stage.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace platform;

namespace {
// A software renderer drawing into memory: no window and no display needed.
struct Canvas {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<GpuRenderer> renderer = std::make_unique<GpuRenderer>(sdl);
    ~Canvas() {
        renderer.reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    std::uint32_t pixel(int x, int y) const { // 0xRRGGBB
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
        return (p[0] << 16) | (p[1] << 8) | p[2];
    }
};

std::shared_ptr<Texture> solid(std::uint32_t rgba) {
    return Texture::solid(4, 4, rgba);
}
} // namespace

TEST(GpuRenderer, BatchesConsecutiveDrawsOfOneTextureAndUploadsEachSourceOnce) {
    Canvas canvas;
    ASSERT_NE(canvas.sdl, nullptr) << SDL_GetError();
    auto stage = std::make_shared<Stage>(800, 480);
    auto red = solid(0xff0000ff);
    auto blue = solid(0x0000ffff);
    auto place = [&](const std::shared_ptr<Texture>& t, double x) {
        auto image = std::make_shared<Image>(t);
        image->setPosition(x, 0);
        image->setScale(10);
        stage->addChild(image);
    };
    place(red, 0);
    place(red, 50);
    place(blue, 100);
    place(red, 150);
    canvas.renderer->renderStage(*stage, {0, 0, 800, 480});
    EXPECT_EQ(canvas.renderer->drawCalls(), 3); // red red | blue | red
    EXPECT_EQ(canvas.renderer->cachedTextureCount(), 2u);
    EXPECT_EQ(canvas.pixel(60, 20), 0xff0000u);
    EXPECT_EQ(canvas.pixel(120, 20), 0x0000ffu);
    EXPECT_EQ(canvas.pixel(400, 300), 0x000000u);

    // Changed pixels are uploaded again; a freed source leaves the cache.
    std::vector<std::uint8_t> green(4 * 4 * 4);
    for (std::size_t i = 0; i < green.size(); i += 4)
        green[i + 1] = green[i + 3] = 255;
    blue->source()->replacePixels(green);
    canvas.renderer->renderStage(*stage, {0, 0, 800, 480});
    EXPECT_EQ(canvas.pixel(120, 20), 0x00ff00u);
    stage->removeChildAt(2);
    blue.reset();
    canvas.renderer->renderStage(*stage, {0, 0, 800, 480});
    EXPECT_EQ(canvas.renderer->cachedTextureCount(), 1u);
    EXPECT_EQ(canvas.renderer->drawCalls(), 1); // the reds now follow each other
}

TEST(GpuRenderer, DrawsTheStageIntoTheViewPortWithItsColourAndBlackBars) {
    Canvas canvas;
    auto stage = std::make_shared<Stage>(800, 480);
    stage->setColor(0x202020);
    auto quad = std::make_shared<Quad>(400, 240, 0xffffff); // the stage's top-left quarter
    stage->addChild(quad);
    // A 400 x 240 view port at (200, 120): the stage drawn at half size in the middle.
    canvas.renderer->renderStage(*stage, {200, 120, 400, 240});
    EXPECT_EQ(canvas.pixel(100, 100), 0x000000u); // outside the view port
    EXPECT_EQ(canvas.pixel(250, 150), 0xffffffu); // the quad, scaled
    EXPECT_EQ(canvas.pixel(450, 300), 0x202020u); // stage colour
    EXPECT_EQ(canvas.pixel(650, 300), 0x000000u);
}

TEST(GpuRenderer, APictureThatCannotBeUploadedDrawsNothingAndIsNotRetried) {
    Canvas canvas;
    auto stage = std::make_shared<Stage>(800, 480);
    auto empty = std::make_shared<Image>(
        Texture::fromSource(std::make_shared<TextureSource>(0, 0, std::vector<std::uint8_t>{})));
    empty->setScale(10);
    stage->addChild(empty);
    auto red = std::make_shared<Image>(solid(0xff0000ff));
    red->setPosition(10, 10);
    red->setScale(10);
    stage->addChild(red);
    for (int frame = 0; frame < 2; ++frame)
        canvas.renderer->renderStage(*stage, {0, 0, 800, 480});
    EXPECT_EQ(canvas.pixel(20, 20), 0xff0000u);
    EXPECT_EQ(canvas.renderer->drawCalls(), 1);
    EXPECT_EQ(canvas.renderer->cachedTextureCount(), 2u); // the failure is remembered
}

TEST(GpuRenderer, GeometryFarOutsideTheViewPortIsCutToIt) {
    Canvas canvas;
    auto stage = std::make_shared<Stage>(800, 480);
    // A grey veil: 16 px picture scaled a thousand times, and a rotated one reaching far out.
    auto veil = std::make_shared<Image>(Texture::solid(16, 16, 0x808080ff));
    veil->setScale(1000);
    veil->setPosition(-4000, -4000);
    stage->addChild(veil);
    auto bar = std::make_shared<Image>(solid(0xff0000ff));
    bar->setScaleX(5000);
    bar->setScaleY(10);
    bar->setPosition(-3000, 200);
    bar->setRotation(0.01);
    stage->addChild(bar);
    canvas.renderer->renderStage(*stage, {0, 0, 800, 480});
    EXPECT_EQ(canvas.pixel(10, 10), 0x808080u);
    EXPECT_EQ(canvas.pixel(790, 470), 0x808080u);
    EXPECT_EQ(canvas.pixel(400, 200 + 40 + 20), 0xff0000u); // the bar, rotated down by 3000*0.01 + 400*0.01
}

TEST(GpuRenderer, DropsGeometryWithCornersAtInfinityOrNaNAndCutsHugeButFiniteSpans) {
    Canvas canvas;
    auto stage = std::make_shared<Stage>(800, 480);
    auto strip = [&](std::uint32_t rgba, double x, double y, double scaleX) {
        auto image = std::make_shared<Image>(solid(rgba));
        image->setPosition(x, y);
        image->setScaleX(scaleX);
        image->setScaleY(3);
        stage->addChild(image);
    };
    strip(0x0000ffff, -3e38, 100, 1.5e38); // from -3e38 to 3e38: no float holds the span
    strip(0x00ff00ff, 0, 200, 1e39);       // its right side is infinite once in single precision
    strip(0xffff00ff, NAN, 300, 1);
    strip(0xff0000ff, 20, 400, 4);
    canvas.renderer->renderStage(*stage, {0, 0, 800, 480});
    EXPECT_EQ(canvas.pixel(400, 105), 0x0000ffu);
    EXPECT_EQ(canvas.pixel(5, 205), 0x000000u);
    EXPECT_EQ(canvas.pixel(400, 205), 0x000000u);
    EXPECT_EQ(canvas.pixel(400, 305), 0x000000u);
    EXPECT_EQ(canvas.pixel(25, 405), 0xff0000u);
}

TEST(GpuRenderer, ASmallRegionOfALargePictureMagnifiedManyTimesKeepsItsColour) {
    Canvas canvas;
    std::vector<std::uint8_t> pixels(2048 * 1024 * 4, 0);
    for (int y = 758; y < 774; ++y)
        for (int x = 1504; x < 1520; ++x) {
            auto* p = &pixels[(y * 2048 + x) * 4];
            p[0] = p[1] = p[2] = 40;
            p[3] = 128;
        }
    auto source = std::make_shared<TextureSource>(2048, 1024, std::move(pixels));
    auto veilTexture = std::make_shared<Texture>(source, Rectangle{1504, 758, 16, 16});
    for (double scale : {1.0, 50.0, 1000.0}) {
        auto stage = std::make_shared<Stage>(800, 480);
        stage->addChild(std::make_shared<Quad>(800, 480, 0xffffff));
        auto veil = std::make_shared<Image>(veilTexture);
        veil->setScale(scale);
        stage->addChild(veil);
        canvas.renderer->renderStage(*stage, {0, 0, 800, 480});
        EXPECT_EQ(canvas.pixel(5, 5), 0x939393u) << "scale " << scale; // half white, half dark grey
    }
}
