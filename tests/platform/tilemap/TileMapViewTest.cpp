#include "platform/tilemap/TileMapView.h"
#include "TileMapFixture.h"
#include "platform/Trace.h"
#include "platform/display/RenderTarget.h"
#include "platform/tilemap/TmxLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::tilemap;
using tilemaptest::writeText;

namespace {

struct Recorder : RenderTarget {
    struct Call {
        const TextureSource* source;
        std::vector<Vertex> vertices;
    };
    std::vector<Call> calls;
    void drawTriangles(const TextureSource* source, const Vertex* v, int n, const int*, int) override {
        calls.push_back({source, std::vector<Vertex>(v, v + n)});
    }
};

std::uint32_t pixelAt(const TextureSource& picture, const Rectangle& area, double mapX, double mapY) {
    const int x = static_cast<int>(std::floor(mapX - area.x)),
              y = static_cast<int>(std::floor(mapY - area.y));
    const auto* p = picture.pixels().data() + (static_cast<std::size_t>(y) * picture.width() + x) * 4;
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

// A w x h map of one tile set on every cell, stagger y odd.
std::string gridMap(int w, int h, int tw, int th, const std::string& tileSet) {
    std::string data;
    for (int i = 0; i < w * h; ++i)
        data += i ? ",1" : "1";
    return "<map orientation=\"hexagonal\" renderorder=\"right-down\" width=\"" + std::to_string(w) +
           "\" height=\"" + std::to_string(h) + "\" tilewidth=\"" + std::to_string(tw) + "\" tileheight=\"" +
           std::to_string(th) +
           "\" staggeraxis=\"y\" staggerindex=\"odd\"><tileset firstgid=\"1\" source=\"" + tileSet +
           "\"/><layer name=\"Terrain\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
           "\"><data encoding=\"csv\">" + data + "</data></layer></map>";
}

class TileMapViewTest : public tilemaptest::TileMapFixture {
protected:
    std::shared_ptr<TileMapView> view(const std::string& path = "maps/t.tmx") {
        auto v = TileMapView::load(path);
        EXPECT_NE(v, nullptr);
        return v;
    }
};

} // namespace

TEST(TileMapPointRule, RowStepIsThreeQuartersOfTheTileHeightRoundedDown) {
    const struct {
        int tw, th;
        Point c0r0, c1r0, c0r1, c1r1, c9r9;
    } cases[] = {
        {84, 60, {42, 30}, {126, 30}, {84, 75}, {168, 75}, {840, 435}},
        {83, 60, {41.5, 30}, {124.5, 30}, {83, 75}, {166, 75}, {830, 435}},
        {83, 59, {41.5, 29.5}, {124.5, 29.5}, {83, 73.5}, {166, 73.5}, {830, 425.5}},
        {83, 97, {41.5, 48.5}, {124.5, 48.5}, {83, 120.5}, {166, 120.5}, {830, 696.5}},
    };
    for (const auto& c : cases) {
        TileMap::Header h;
        h.width = h.height = 10;
        h.tileWidth = c.tw;
        h.tileHeight = c.th;
        const std::string size = std::to_string(c.tw) + "x" + std::to_string(c.th);
        EXPECT_EQ(cellPoint(h, 0, 0), c.c0r0) << size;
        EXPECT_EQ(cellPoint(h, 1, 0), c.c1r0) << size;
        EXPECT_EQ(cellPoint(h, 0, 1), c.c0r1) << size;
        EXPECT_EQ(cellPoint(h, 1, 1), c.c1r1) << size;
        EXPECT_EQ(cellPoint(h, 9, 9), c.c9r9) << size;
    }
    // Even stagger shifts the even rows; staggered columns step across and shift down.
    TileMap::Header even;
    even.tileWidth = 84;
    even.tileHeight = 60;
    even.staggerIndex = StaggerIndex::Even;
    EXPECT_EQ(cellPoint(even, 0, 0), (Point{84, 30}));
    EXPECT_EQ(cellPoint(even, 0, 1), (Point{42, 75}));
    TileMap::Header columns = even;
    columns.staggerAxis = StaggerAxis::X;
    columns.staggerIndex = StaggerIndex::Odd;
    EXPECT_EQ(cellPoint(columns, 1, 0), (Point{63 + 42, 60}));
    EXPECT_EQ(cellPoint(columns, 2, 1), (Point{126 + 42, 90}));
}

TEST_F(TileMapViewTest, EveryTilePictureIsCentredOnItsCellPoint) {
    // An 84 x 60 picture, as the shipped tiles are, with one opaque pixel at its centre.
    std::vector<std::uint32_t> dot(84 * 60, 0);
    dot[30 * 84 + 42] = 0xff00ffff;
    std::vector<std::uint8_t> px;
    for (auto c : dot)
        for (int k = 0; k < 4; ++k)
            px.push_back(static_cast<std::uint8_t>(c >> (24 - 8 * k)));
    ASSERT_TRUE(TextureLoader::savePng(TextureSource(84, 60, px), (maps() / "dot.png").string()));
    writeText(maps() / "dot.tsx",
              "<tileset name=\"dot\" tilewidth=\"84\" tileheight=\"60\" tilecount=\"1\" "
              "columns=\"1\"><image source=\"dot.png\" width=\"84\" height=\"60\"/></tileset>");
    for (const auto& [tw, th] : std::vector<std::pair<int, int>>{{84, 60}, {83, 60}, {83, 59}, {83, 97}}) {
        const std::string path = "maps/g" + std::to_string(tw) + "x" + std::to_string(th) + ".tmx";
        writeText(dir.path() / path, gridMap(10, 10, tw, th, "dot.tsx"));
        auto v = view(path);
        ASSERT_TRUE(v);
        auto shot = v->snapshot();
        ASSERT_TRUE(shot);
        const Rectangle area = v->drawnArea();
        int dots = 0;
        for (std::size_t i = 0; i < shot->pixels().size(); i += 4)
            dots += shot->pixels()[i + 3] != 0;
        EXPECT_EQ(dots, 100) << path;
        for (int row = 0; row < 10; ++row)
            for (int col = 0; col < 10; ++col) {
                const Point p = v->map()->cellPoint(col, row);
                EXPECT_EQ(pixelAt(*shot, area, p.x, p.y), 0xff00ffffu)
                    << path << " cell " << col << "," << row;
            }
    }
}

TEST_F(TileMapViewTest, DrawsLayersInOrderFromTheSetThatHoldsEachGid) {
    auto v = view();
    ASSERT_TRUE(v);
    EXPECT_EQ(v->drawnArea(), (Rectangle{0, 0, 28, 10}));
    auto shot = v->snapshot();
    ASSERT_TRUE(shot);
    auto at = [&](int col, int row) {
        const Point p = v->map()->cellPoint(col, row);
        return pixelAt(*shot, v->drawnArea(), p.x, p.y);
    };
    EXPECT_EQ(at(0, 0), 0xff0000ffu);
    // Gid 4 is both ground tile 3 and marks tile 0: the marks set, with the larger first gid, draws it.
    EXPECT_EQ(at(1, 0), 0x000000ffu);
    EXPECT_EQ(at(2, 0), 0x0000ffffu);
    EXPECT_EQ(at(1, 1), 0x00ff00ffu);
    // The flipped half-transparent blue mark over red ground.
    EXPECT_EQ(at(2, 1), 0x7f0080ffu);
}

TEST_F(TileMapViewTest, RedrawsOnlyWhenAskedAndOnlyTheChangedCells) {
    auto v = view();
    ASSERT_TRUE(v);
    Recorder target;
    v->render(target, RenderState{});
    EXPECT_EQ(v->lastRedrawnCells(), 6);
    TileLayer& ground = *v->map()->findLayer("Ground");
    ground.at(0, 0).gid = 2;
    v->render(target, RenderState{});
    const Point p00 = v->map()->cellPoint(0, 0);
    EXPECT_EQ(pixelAt(*v->snapshot(), v->drawnArea(), p00.x, p00.y), 0xff0000ffu) << "drawn again unasked";

    v->invalidate();
    EXPECT_TRUE(v->invalidated());
    v->render(target, RenderState{});
    EXPECT_FALSE(v->invalidated());
    EXPECT_EQ(v->lastRedrawnCells(), 1);
    EXPECT_EQ(pixelAt(*v->snapshot(), v->drawnArea(), p00.x, p00.y), 0x00ff00ffu);
    // Patching a cell whose neighbours overlap it gives exactly what drawing everything anew gives.
    ground.at(1, 1).gid = 0;
    v->redraw();
    EXPECT_EQ(v->lastRedrawnCells(), 1);
    TileMapView fresh(v->map());
    const auto redrawn = v->snapshot(), whole = fresh.snapshot();
    EXPECT_TRUE(std::ranges::equal(redrawn->pixels(), whole->pixels()));
    v->redraw();
    EXPECT_EQ(v->lastRedrawnCells(), 0);
}

TEST_F(TileMapViewTest, RendersOneQuadPerCachedPictureAtTheDrawnArea) {
    auto v = view();
    ASSERT_TRUE(v);
    v->setPosition(100, 50);
    Recorder target;
    v->render(target, RenderState{});
    ASSERT_EQ(target.calls.size(), 1u);
    const auto& quad = target.calls[0].vertices;
    ASSERT_EQ(quad.size(), 4u);
    EXPECT_FLOAT_EQ(quad[0].x, 100);
    EXPECT_FLOAT_EQ(quad[0].y, 50);
    EXPECT_FLOAT_EQ(quad[3].x, 128);
    EXPECT_FLOAT_EQ(quad[3].y, 60);
    EXPECT_EQ(target.calls[0].source->width(), 28);

    // Wider than one cached picture: split in two, and both halves drawn.
    writeText(maps() / "wide.tmx", gridMap(300, 2, 8, 6, "ground.tsx"));
    auto wide = view("maps/wide.tmx");
    ASSERT_TRUE(wide);
    target.calls.clear();
    wide->render(target, RenderState{});
    ASSERT_EQ(target.calls.size(), 2u);
    EXPECT_EQ(target.calls[0].source->width(), TileMapView::kChunkPixels);
    EXPECT_EQ(target.calls[1].source->width(), 2404 - TileMapView::kChunkPixels);
    const Point last = wide->map()->cellPoint(299, 1);
    EXPECT_EQ(pixelAt(*wide->snapshot(), wide->drawnArea(), last.x, last.y), 0xff0000ffu);
}

TEST_F(TileMapViewTest, AMissingPictureOrAHugeMapIsTracedAndNotDrawn) {
    std::filesystem::remove(maps() / "pictures" / "marks.png");
    {
        TraceCapture traces;
        auto v = view();
        ASSERT_TRUE(v);
        EXPECT_TRUE(traces.contains("ERROR: maps/t.tmx: tile set marks: cannot load its picture "
                                    "maps/pictures/marks.png; its tiles are not drawn"));
        auto shot = v->snapshot();
        const Point p = v->map()->cellPoint(1, 0);
        EXPECT_EQ(pixelAt(*shot, v->drawnArea(), p.x, p.y), 0x00ff00ffu) << "the ground is still drawn";
    }
    TileMap::Header h;
    h.width = h.height = 1000;
    h.tileWidth = 84;
    h.tileHeight = 60;
    TraceCapture traces;
    TileMapView huge(std::make_shared<TileMap>("maps/huge.tmx", h));
    EXPECT_EQ(traces.lines(),
              std::vector<std::string>{"ERROR: maps/huge.tmx: 84042 x 45015 pixels is too large to "
                                       "draw; the map is not drawn"});
    Recorder target;
    huge.render(target, RenderState{});
    EXPECT_TRUE(target.calls.empty());
    EXPECT_EQ(huge.snapshot(), nullptr);
}
