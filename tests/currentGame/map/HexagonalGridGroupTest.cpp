/*
 * Checks the painter that marks map cells with coloured hexagons. Painting takes a hexagon from a
 * pool, ties it to a cell, gives it the picture of a style and adds it on top of the layer;
 * clear() takes the painter's hexagons off again and returns them to the pool for the next frame.
 * The tests read the layer back as one line of text, or compare hexagons by identity to see that
 * they are reused. The pictures sit in a process-wide assets manager, filled before each painter
 * test and reset after it.
 */
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/HexagonalGridSprite.h"

#include "../../support/AllocationCounter.h"
#include "../support/HexGridFixture.h"
#include "platform/Trace.h"
#include "zentho/media/GameAssetsManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using currentGame::map::Hexagon;
using currentGame::map::HexagonalGridGroup;
using currentGame::map::StylePreset;
using zentho::media::GameAssetsManager;

namespace {

// Kept as double because the expected positions use half of the scaled size; the texture itself is
// made with the values cast to int.
constexpr double TEXTURE_W = 217, TEXTURE_H = 155;

// A painter over an empty layer, with a 217 x 155 picture for every style, on a 5 x 4 grid.
class HexagonPainter : public ::testing::Test {
protected:
    // Registers a picture under the name the painter looks up for each style, so no asset file is
    // needed.
    void SetUp() override {
        auto& assets = GameAssetsManager::get_instance();
        for (auto style : currentGame::types::enumValues<StylePreset>())
            assets.addTexture(currentGame::map::styleTextureName(style),
                              platform::Texture::solid(static_cast<int>(TEXTURE_W),
                                                       static_cast<int>(TEXTURE_H), 0x80808080));
    }
    void TearDown() override { GameAssetsManager::reset(); }

    graph::Center* cell(int column, int row) { return &grid.at(column, row); }
    std::vector<graph::Center*> cells(std::initializer_list<std::pair<int, int>> at) {
        std::vector<graph::Center*> out;
        for (auto [c, r] : at)
            out.push_back(cell(c, r));
        return out;
    }

    // The layer bottom to top: "cell index:style" and "/0.8" for a border hexagon.
    std::string painted() const {
        // Children are listed in drawing order, so a later entry in the text covers an earlier one
        // on the same cell.
        std::ostringstream out;
        for (const auto& child : layer->children()) {
            auto* hexagon = dynamic_cast<Hexagon*>(child.get());
            if (!hexagon) {
                out << "other ";
                continue;
            }
            // Dividing by the base scale leaves the factor given when painting. Rounding to two
            // decimals removes the floating-point remainder, so that the test against 1 below is
            // dependable.
            const double factor = std::round(hexagon->scaleX() / HexagonalGridGroup::CELL_SCALE * 100) / 100;
            // Cell indices run along the rows, five to a row, so cell (1, 1) prints as 6. The
            // first six characters of the style, "STYLE_", are cut off, and 0.8, which to_string
            // writes as 0.800000, is cut to three characters.
            out << (hexagon->center ? std::to_string(hexagon->center->index) : "-") << ":"
                << hexagon->style().substr(6)
                << (factor != 1 ? "/" + std::to_string(factor).substr(0, 3) : "") << " ";
        }
        return out.str();
    }

    testsupport::HexGrid grid{5, 4};
    std::shared_ptr<platform::Sprite> layer = std::make_shared<platform::Sprite>();
    // Must stay below layer: members are initialised in the order of declaration, and the painter
    // is built from the layer.
    HexagonalGridGroup painter{layer};
};

TEST_F(HexagonPainter, AHexagonCoversItsCellCentredOnTheCellsPoint) {
    graph::Center* target = cell(2, 1);
    for (double factor : {1.0, 0.8, 1.5}) {
        // Without this the hexagon of the previous factor would still be in the layer and the
        // count of 1 would fail.
        painter.clear();
        painter.paintHexagon(target, StylePreset::STYLE_MOVEMENT_RANGE, factor);
        ASSERT_EQ(layer->numChildren(), 1);
        auto* hexagon = dynamic_cast<Hexagon*>(layer->getChildAt(0).get());
        ASSERT_NE(hexagon, nullptr);
        const double scale = 0.387 * factor;
        EXPECT_DOUBLE_EQ(hexagon->scaleX(), scale);
        EXPECT_DOUBLE_EQ(hexagon->scaleY(), scale);
        // The hexagon's position is its top left corner, so half its scaled size is taken off the
        // cell's point. At factor 1 that is 217 * 0.387 / 2, about 41.99 pixels.
        EXPECT_DOUBLE_EQ(hexagon->x(), target->point.x - TEXTURE_W * scale / 2) << factor;
        EXPECT_DOUBLE_EQ(hexagon->y(), target->point.y - TEXTURE_H * scale / 2) << factor;
        EXPECT_EQ(hexagon->center, target);
        ASSERT_NE(hexagon->image(), nullptr);
        EXPECT_EQ(hexagon->image()->texture(),
                  GameAssetsManager::get_instance().getTexture("hexagons/STYLE_MOVEMENT_RANGE"));
        // At 0.387 a picture of 217 x 155 is one 84 x 60 cell.
        const auto bounds = hexagon->getBounds(layer.get());
        // 217 * 0.387 is 83.979 and 155 * 0.387 is 59.985, both within 0.05 of the cell; the
        // tolerance grows with the factor as the error does.
        EXPECT_NEAR(bounds.width, 84 * factor, 0.05 * factor);
        EXPECT_NEAR(bounds.height, 60 * factor, 0.05 * factor);
    }
}

TEST_F(HexagonPainter, LaterPaintsCoverEarlierOnesAndClearTakesThemAll) {
    // An empty list of cells is allowed and leaves nothing behind.
    painter.paintCenters({}, StylePreset::STYLE_ATTACK);
    painter.clear();
    EXPECT_EQ(layer->numChildren(), 0);

    const auto range = cells({{1, 1}, {2, 1}});
    painter.paintCenters(range, StylePreset::STYLE_MOVEMENT_RANGE);
    painter.paintHexagon(cell(2, 1), StylePreset::STYLE_SELECTED_UNIT);
    // Cell 7 appears twice: painting a cell again adds a second hexagon above the first and does
    // not replace it.
    EXPECT_EQ(painted(), "6:MOVEMENT_RANGE 7:MOVEMENT_RANGE 7:SELECTED_UNIT ");

    // Something else in the layer is not the painter's to take away.
    layer->addChild(std::make_shared<platform::Sprite>());
    // A copy, because clear() empties the painter's own list and the hexagons are examined
    // afterwards.
    const auto before = painter.currentHexagons();
    painter.clear();
    EXPECT_EQ(painted(), "other ");
    EXPECT_TRUE(painter.currentHexagons().empty());
    // The three hexagons painted above are back in the pool. They have let go of cell and layer,
    // so a pooled hexagon does not point to a cell it no longer marks.
    EXPECT_EQ(painter.pool().size(), 3u);
    for (const auto& hexagon : before) {
        EXPECT_EQ(hexagon->center, nullptr);
        EXPECT_EQ(hexagon->parent(), nullptr);
    }
}

// Highlighting needs both the style and the test. With both, the cell that passes gets a full-size
// hexagon under its smaller border, so cell 1 is listed twice in the last case.
TEST_F(HexagonPainter, BordersAreDrawnSmallerAndHighlightedOnlyWithAStyleAndATest) {
    const auto range = cells({{0, 0}, {1, 0}, {2, 0}});
    const auto enemyOnMiddle = [this](graph::Center* c) { return c == cell(1, 0); };
    const struct {
        std::optional<StylePreset> highlight;
        bool withTest;
        std::string expected;
    } cases[] = {
        {std::nullopt, false, "0:RED_BORDER_2/0.8 1:RED_BORDER_2/0.8 2:RED_BORDER_2/0.8 "},
        {StylePreset::STYLE_RED_BORDERLESS, false,
         "0:RED_BORDER_2/0.8 1:RED_BORDER_2/0.8 2:RED_BORDER_2/0.8 "},
        {std::nullopt, true, "0:RED_BORDER_2/0.8 1:RED_BORDER_2/0.8 2:RED_BORDER_2/0.8 "},
        {StylePreset::STYLE_RED_BORDERLESS, true,
         "0:RED_BORDER_2/0.8 1:RED_BORDERLESS 1:RED_BORDER_2/0.8 2:RED_BORDER_2/0.8 "},
    };
    for (const auto& c : cases) {
        painter.clear();
        // An empty CellTest means there is no test. The selected cell (4, 3), index 19, lies
        // outside the range and appears in none of the expected texts.
        painter.paintBorders(range, cell(4, 3), StylePreset::STYLE_RED_BORDER_2, c.highlight,
                             c.withTest ? enemyOnMiddle : currentGame::map::IHexagonalGridSprite::CellTest{});
        EXPECT_EQ(painted(), c.expected) << c.highlight.has_value() << c.withTest;
    }
}

// The frame of a unit selected to move, repainted every frame.
void paintMoveFrame(HexagonalGridGroup& painter, const std::vector<graph::Center*>& range,
                    const std::vector<graph::Center*>& attack, graph::Center* selected) {
    // Clearing first returns the last frame's hexagons to the pool, where the paints below can
    // take them up again.
    painter.clear();
    painter.paintCenters(range, StylePreset::STYLE_MOVEMENT_RANGE);
    // The test captures nothing, so handing it over gives a function wrapper no state to store on
    // the heap.
    painter.paintBorders(attack, selected, StylePreset::STYLE_RED_BORDER_2, StylePreset::STYLE_RED_BORDERLESS,
                         [](graph::Center* c) { return c->index % 2 == 0; });
    painter.paintHexagon(selected, StylePreset::STYLE_SELECTED_UNIT);
}

TEST_F(HexagonPainter, RepaintingTheSameFrameReusesHexagonsAndPicturesWithoutAllocating) {
    const auto range = cells({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}});
    const auto attack = cells({{0, 0}, {1, 0}, {2, 0}, {3, 0}});
    // This frame takes 12 hexagons: 5 for the range, 4 borders, 2 highlights for the even cell
    // indices 0 and 2 of the attack cells, and 1 for the selected unit.
    paintMoveFrame(painter, range, attack, cell(2, 1));
    const auto first = painter.currentHexagons();
    std::vector<std::shared_ptr<platform::Image>> images;
    for (const auto& hexagon : first)
        images.push_back(hexagon->image());
    const std::string picture = painted();

    paintMoveFrame(painter, range, attack, cell(2, 1)); // the pool's list has grown to the frame
    {
        // The counter lives in its own block around the repaints, so the strings and lists built
        // by the checks outside are not counted.
        testsupport::AllocationCounter allocations;
        for (int frame = 0; frame < 3; ++frame)
            paintMoveFrame(painter, range, attack, cell(2, 1));
        EXPECT_EQ(allocations.count(), 0u);
    }
    EXPECT_EQ(painted(), picture);
    EXPECT_EQ(painter.pool().created(), first.size());
    ASSERT_EQ(painter.currentHexagons().size(), first.size());
    // The order counts as well: the pool has to hand out the hexagons in the order of the last
    // frame, so that each meets the same style again and can keep its picture.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(painter.currentHexagons()[i], first[i]) << i;
        EXPECT_EQ(painter.currentHexagons()[i]->image(), images[i]) << i;
    }

    // A hexagon taken up for another style gets that style's picture; one more cell, one more hexagon.
    painter.clear();
    painter.paintHexagon(cell(0, 3), StylePreset::STYLE_ATTACK);
    // A reference into the painter's list, so it may be used only until the clear() below.
    const auto& reused = painter.currentHexagons().front();
    EXPECT_EQ(reused, first.front());
    EXPECT_NE(reused->image(), images.front());
    EXPECT_EQ(reused->image()->texture(),
              GameAssetsManager::get_instance().getTexture("hexagons/STYLE_ATTACK"));
    // The new picture takes the old one's place; a second child would leave the old style visible
    // underneath.
    EXPECT_EQ(reused->numChildren(), 1);
    painter.clear();
    // The range has six cells now, so the frame needs 13 hexagons: the 12 known ones and one new.
    paintMoveFrame(painter, cells({{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}), attack, cell(2, 1));
    EXPECT_EQ(painter.pool().created(), first.size() + 1);
}

TEST_F(HexagonPainter, AMissingPictureIsTracedAndTheCellStaysEmpty) {
    GameAssetsManager::get_instance().removeTexture("hexagons/STYLE_OVER_TILE");
    platform::TraceCapture traces;
    painter.paintHexagon(cell(1, 1), StylePreset::STYLE_OVER_TILE);
    EXPECT_TRUE(traces.contains("hexagons/STYLE_OVER_TILE")) << testing::PrintToString(traces.lines());
    // The hexagon is still taken up and listed, just without a picture, so clear() handles it like
    // the others.
    ASSERT_EQ(painter.currentHexagons().size(), 1u);
    EXPECT_EQ(painter.currentHexagons()[0]->image(), nullptr);
    EXPECT_EQ(painter.currentHexagons()[0]->numChildren(), 0);
    painter.clear();
    // Reusing the hexagon that had no picture must work: painted in a style that has one, it gets
    // it.
    painter.paintHexagon(cell(1, 1), StylePreset::STYLE_ATTACK);
    EXPECT_NE(painter.currentHexagons()[0]->image(), nullptr);
}

// The sprite takes the same painting calls as the painter but adds no children, even when given
// cells, a highlight style and a test that accepts every cell.
TEST(HexagonalGridSprite, IsAPlainLayerThatPaintsNothing) {
    testsupport::HexGrid grid(2, 2);
    currentGame::map::HexagonalGridSprite overlay(84, 60, 2, 2);
    std::vector<graph::Center*> all{&grid.at(0, 0), &grid.at(1, 1)};
    overlay.paintHexagon(all[0], StylePreset::STYLE_ATTACK);
    overlay.paintCenters(all, StylePreset::STYLE_ATTACK);
    overlay.paintBorders(all, all[0], StylePreset::STYLE_RED_BORDER_2, StylePreset::STYLE_RED_BORDERLESS,
                         [](graph::Center*) { return true; });
    overlay.clear();
    EXPECT_EQ(overlay.numChildren(), 0);
    EXPECT_FALSE(overlay.isUpperGrid());
}

} // namespace
