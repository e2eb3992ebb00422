/*
 * Checks how a map element takes its position from a graph cell and gives it up again, and how a
 * cell describes itself. The first test moves a bare element and a unit on and off one shared
 * cell, so the cell's content pointer shows which of the two counts as its occupant. The second
 * reads a fresh cell's defaults, then alters it step by step.
 */
#include "currentGame/mapElements/MapElement.h"

#include "../support/HexGridFixture.h"

#include <gtest/gtest.h>

using currentGame::mapElements::MapElement;

TEST(MapElement, StandsOnACellAndLeavesIt) {
    testsupport::HexGrid grid(3, 3);
    graph::Center& cell = grid.at(1, 1);
    cell.point = {40.7, 99.2};
    auto& unit = grid.place(0, 0, "p1");

    MapElement decoration;
    EXPECT_EQ(decoration.depthPriority, 0);
    EXPECT_EQ(unit.depthPriority, 1);
    decoration.set_positionNode(&cell);
    EXPECT_EQ(decoration.get_positionNode(), &cell);
    // The fractions are dropped: 40.7 and 99.2 become 40 and 99.
    EXPECT_EQ(std::pair(decoration.x(), decoration.y()), std::pair(40.0, 99.0));

    // Leaving a cell clears its occupant only when that is the element itself.
    cell.content = &unit;
    decoration.set_positionNode(nullptr);
    EXPECT_EQ(cell.content, &unit);
    EXPECT_EQ(decoration.get_positionNode(), nullptr);
    EXPECT_EQ(std::pair(decoration.x(), decoration.y()), std::pair(MapElement::OFF_MAP, MapElement::OFF_MAP));

    unit.set_positionNode(&cell);
    unit.set_positionNode(nullptr);
    EXPECT_EQ(cell.content, nullptr);
    EXPECT_EQ(grid.at(0, 0).content, &unit); // the old cell is not the unit's any more; nothing clears it

    EXPECT_EQ(unit.get_owner(), "p1");
    unit.set_owner(std::nullopt);
    EXPECT_FALSE(unit.get_owner());
    EXPECT_EQ(unit.get_armature(), nullptr);
}

TEST(Center, TextAndDefaults) {
    graph::Center cell;
    EXPECT_TRUE(cell.walkable());
    EXPECT_EQ(cell.content, nullptr);
    EXPECT_EQ(cell.building, nullptr);
    EXPECT_FALSE(cell.deployZone);
    // Negative zero must print as plain 0, and whole numbers without decimals.
    cell.point = {96, -0.0};
    cell.terrainType = currentGame::mapElements::terrains::TerrainType::FOREST;
    EXPECT_EQ(cell.toString(), "[96, 0] FOREST");
    cell.point = {32.5, 80};
    // Without a terrain the name is empty, but the separating space stays.
    cell.terrainType.reset();
    EXPECT_EQ(cell.toString(), "[32.5, 80] ");
    cell.ocean = true;
    EXPECT_FALSE(cell.walkable());
}
