/*
 * Checks how pictures and atlas descriptions get from files into memory, and what is traced when
 * they are broken. The tests write small PNG files with known pixels, load them directly, deferred
 * or prefetched, and compare bytes, sizes and traces. The atlas tests parse XML text against a
 * texture of known size. Much depends on timing: a deferred picture reads its header at once and
 * its pixels later, so its decoding errors surface only when the pixels are used.
 */
#include "../../support/TempDir.h"
#include "platform/AssetFiles.h"
#include "platform/Trace.h"
#include "platform/display/TextureAtlas.h"
#include "platform/display/TextureLoader.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <span>

using namespace platform;

namespace {

// Removed with everything in it when the test binary ends.
std::filesystem::path tempDir() {
    // Created by the first call and shared by the later ones.
    static testsupport::TempDir dir;
    return dir.path();
}

// A 3 x 2 picture stored as 24-bit RGB, so loading must convert it to RGBA.
std::string writeRgbPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            // Rows are found through the pitch, since SDL may pad them beyond the 9 bytes that
            // three pixels take.
            std::uint8_t* p = px + y * s->pitch + x * 3;
            // Red follows x and green follows y, so swapped axes or channels would show in the
            // test.
            p[0] = static_cast<std::uint8_t>(10 * x);
            p[1] = static_cast<std::uint8_t>(100 + y);
            p[2] = 200;
        }
    const auto file = (tempDir() / "rgb.png").string();
    IMG_SavePNG(s, file.c_str());
    SDL_FreeSurface(s);
    return file;
}

// Covers the odd forms the reader accepts: a size with a unit, a fractional x, a y that is no
// number, a Region element among the SubTextures and a name used twice.
constexpr const char* kAtlas = R"(<?xml version="1.0"?>
<TextureAtlas name="units" width="64px" height="32">
  <SubTexture name="A" x="0" y="0" width="16" height="16"/>
  <SubTexture name="B" x="16.5" y="0" width="8" height="4" pX="2.5" pY="-1"/>
  <Region name="C" x="3" y="oops" width="1" height="1" frameX="-2" frameY="-1" frameWidth="5" frameHeight="4"/>
  <SubTexture name="A" x="32" y="16" width="2" height="2"/>
</TextureAtlas>)";

} // namespace

TEST(TextureLoader, DecodesToRgbaWithoutARendererAndTracesMissingFiles) {
    auto source = TextureLoader::load(writeRgbPng());
    ASSERT_TRUE(source);
    EXPECT_EQ(source->width(), 3);
    EXPECT_EQ(source->height(), 2);
    const auto& px = source->pixels();
    // 3 * 2 pixels at 4 bytes each, where the file has only 3 bytes per pixel.
    ASSERT_EQ(px.size(), 24u);
    // Byte 20 is the start of the last pixel: red 10 * 2 = 20, green 100 + 1 = 101, and an alpha
    // of 255 filled in because the file has none.
    const std::size_t i = (1 * 3 + 2) * 4; // x 2, y 1
    EXPECT_EQ(px[i], 20);
    EXPECT_EQ(px[i + 1], 101);
    EXPECT_EQ(px[i + 2], 200);
    EXPECT_EQ(px[i + 3], 255);

    TraceCapture traces;
    EXPECT_EQ(TextureLoader::load("no/such/picture.png"), nullptr);
    EXPECT_TRUE(traces.contains("no/such/picture.png"));
    const char garbage[] = "not a picture";
    EXPECT_EQ(TextureLoader::loadFromMemory(garbage, sizeof garbage, "garbage"), nullptr);
    EXPECT_TRUE(traces.contains("garbage"));
}

TEST(TextureAtlas, ReadsRegionsPivotsFramesAndOrder) {
    // The atlas needs only the size of the texture here, so the source has no pixels.
    auto texture = Texture::fromSource(std::make_shared<TextureSource>(64, 32, std::vector<std::uint8_t>{}));
    auto atlas = TextureAtlas::fromXml(texture, kAtlas, "units.xml");
    EXPECT_EQ(atlas->name(), "units");
    EXPECT_EQ(atlas->declaredWidth(), 64);
    EXPECT_EQ(atlas->declaredHeight(), 32);

    // The repeated "A" replaces the first but keeps its place; the counter counts both.
    EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"A", "B", "C"}));
    const AtlasRegion* a = atlas->getRegion("A");
    ASSERT_TRUE(a);
    // Elements are numbered from 0 as they are read: A 0, B 1, C 2 and the second A 3, which is
    // the one kept.
    EXPECT_EQ(a->tileId, 3);
    EXPECT_EQ(a->rect, (Rectangle{32, 16, 2, 2}));
    EXPECT_EQ(atlas->getTexture("A")->region(), (Rectangle{32, 16, 2, 2}));

    const AtlasRegion* b = atlas->getRegion("B");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->tileId, 1);
    EXPECT_EQ(b->rect, (Rectangle{16.5, 0, 8, 4}));
    EXPECT_EQ(b->pivotX, 2.5);
    EXPECT_EQ(b->pivotY, -1);
    EXPECT_EQ(a->pivotX, 0);

    const AtlasRegion* c = atlas->getRegion("C");
    ASSERT_TRUE(c);
    // An unreadable coordinate becomes NaN and does not drop the region.
    EXPECT_TRUE(std::isnan(c->rect.y));
    auto cTex = atlas->getTexture("C");
    EXPECT_TRUE(cTex->hasFrame());
    // With a frame the texture reports the frame's size of 5 by 4, not the 1 by 1 region.
    EXPECT_EQ(cTex->width(), 5);
    EXPECT_EQ(cTex->height(), 4);

    EXPECT_EQ(atlas->getRegion("missing"), nullptr);
    EXPECT_EQ(atlas->getRegion(""), nullptr);
    EXPECT_EQ(atlas->getTexture("missing"), nullptr);
    EXPECT_EQ(atlas->getNames("B"), (std::vector<std::string>{"B"}));
}

TEST(TextureAtlas, BrokenFilesAreTracedWithTheirPathAndGiveAnEmptyAtlas) {
    auto texture = Texture::solid(4, 4, 0xffffffff);
    struct Case {
        const char* xml;
        const char* expected;
    };
    // In order: text cut off inside an element, an atlas without a name, a region without a
    // height, and no text at all. A missing attribute must be named in the trace.
    const Case cases[] = {
        {"<TextureAtlas name='x' width='4' height='4'><SubTexture name='a' x='0' y='0'", "bad XML"},
        {"<TextureAtlas width='4' height='4'/>", "\"name\""},
        {"<TextureAtlas name='x' width='4' height='4'><SubTexture name='a' x='0' y='0' "
         "width='1'/></TextureAtlas>",
         "\"height\""},
        {"", "bad XML"},
    };
    for (const auto& c : cases) {
        TraceCapture traces;
        auto atlas = TextureAtlas::fromXml(texture, c.xml, "broken/atlas.xml");
        EXPECT_TRUE(atlas->empty()) << c.xml;
        EXPECT_TRUE(traces.contains("broken/atlas.xml")) << c.xml;
        EXPECT_TRUE(traces.contains(c.expected)) << c.xml;
    }
    TraceCapture traces;
    // With neither file present the result is still an atlas that can be asked, only empty and
    // without a texture.
    auto missing = TextureAtlas::load("nowhere/a.png", "nowhere/a.xml");
    EXPECT_TRUE(missing->empty());
    EXPECT_EQ(missing->texture(), nullptr);
    EXPECT_TRUE(traces.contains("nowhere/a.xml"));
}

namespace {

// A 5 x 3 picture with alpha whose pixels all differ.
std::string writeRgbaPng(const std::filesystem::path& file, std::uint8_t seed) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<std::uint8_t*>(s->pixels);
    // Steps of 7 do not repeat within 60 bytes when taken modulo 256, so every byte differs.
    // Another seed shifts them all and gives a different file.
    for (int i = 0; i < 5 * 3 * 4; ++i)
        px[i] = static_cast<std::uint8_t>(seed + 7 * i);
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return file.string();
}

// A span has no equality operator, so the pixels are copied into vectors for comparison.
std::vector<std::uint8_t> bytes(std::span<const std::uint8_t> px) {
    return {px.begin(), px.end()};
}

} // namespace

// A deferred picture knows its size from its header at once and decodes to the pixels a plain load
// gives; two files with the same bytes share one picture, another file does not.
TEST(TextureLoader, DeferredPicturesDecodeLaterToTheSamePixels) {
    testsupport::TempDir dir;
    const auto a = writeRgbaPng(dir.path() / "a.png", 1);
    std::filesystem::copy_file(a, dir.path() / "same.png");
    const auto b = writeRgbaPng(dir.path() / "b.png", 2);

    auto deferred = TextureLoader::loadDeferred(a, false);
    ASSERT_TRUE(deferred);
    EXPECT_EQ(deferred->width(), 5);
    EXPECT_EQ(deferred->height(), 3);
    EXPECT_FALSE(deferred->hasPixels());
    // The path differs but the bytes are the same, so the very same object comes back. The first
    // one is still held here.
    EXPECT_EQ(TextureLoader::loadDeferred((dir.path() / "same.png").string()), deferred);
    auto other = TextureLoader::loadDeferred(b);
    EXPECT_NE(other, deferred);

    const auto eager = TextureLoader::load(a);
    // Decodes now; the pixels must equal those of the direct load.
    deferred->prepare();
    EXPECT_EQ(bytes(deferred->pixels()), bytes(eager->pixels()));
    EXPECT_TRUE(deferred->hasPixels());
    // Read without calling `prepare` first, so `pixels` has to supply the decoded data by itself.
    EXPECT_NE(bytes(other->pixels()), bytes(eager->pixels()));
}

// Broken pictures keep their traces and defaults, and a prefetched file traces only when the
// load that takes it runs, as if it had been read then.
TEST(TextureLoader, BrokenPicturesAreTracedWhenTheyAreUsed) {
    testsupport::TempDir dir;
    const auto whole = writeRgbaPng(dir.path() / "whole.png", 3);
    std::string data;
    {
        std::ifstream in(whole, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
    }
    const auto cut = (dir.path() / "cut.png").string();
    // The PNG signature takes 8 bytes and the header chunk 25, so 40 bytes hold the size but no
    // complete picture data. The temporary stream closes at the end of the statement, so the file
    // is complete before it is read.
    std::ofstream(cut, std::ios::binary) << data.substr(0, 40); // the header survives, the pixels do not

    TraceCapture traces;
    EXPECT_EQ(TextureLoader::loadDeferred((dir.path() / "missing.png").string()), nullptr);
    EXPECT_TRUE(traces.contains("missing.png"));

    auto broken = TextureLoader::loadDeferred(cut);
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken->width(), 5);
    // Only the header has been read so far, and that part is intact.
    EXPECT_FALSE(traces.contains("cut.png"));
    // Decoding fails here. The caller still gets a buffer of the promised size, 5 * 3 * 4 = 60
    // zero bytes, so code that trusts width and height stays within bounds.
    const auto px = broken->pixels();
    EXPECT_EQ(px.size(), 5u * 3 * 4);
    EXPECT_TRUE(std::all_of(px.begin(), px.end(), [](std::uint8_t v) { return v == 0; }));
    EXPECT_TRUE(traces.contains("cannot decode picture " + cut));

    // Drops the earlier traces of the same file, so the checks below see only what prefetching and
    // the loads add.
    traces.clear();
    TextureLoader::prefetch(cut);
    TextureLoader::prefetch((dir.path() / "gone.png").string());
    EXPECT_TRUE(traces.lines().empty());
    // Unlike the deferred load, a direct load of the cut file gives null, because it needs the
    // pixels at once.
    EXPECT_EQ(TextureLoader::load(cut), nullptr);
    EXPECT_EQ(TextureLoader::load((dir.path() / "gone.png").string()), nullptr);
    // Exactly two lines, in the order of the loads: each failure is traced once, and not a second
    // time for the prefetch.
    ASSERT_EQ(traces.lines().size(), 2u);
    EXPECT_NE(traces.lines()[0].find("cut.png"), std::string::npos);
    EXPECT_NE(traces.lines()[1].find("gone.png"), std::string::npos);
}
