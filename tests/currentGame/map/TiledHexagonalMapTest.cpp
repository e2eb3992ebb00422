// Loading battle maps: the refusals, the cells with their terrain and deploy zones, the buildings
// with their zones, the units and their order, the objective texts and deploy points.

#include "currentGame/map/TiledHexagonalMap.h"

#include "../support/MapBattleFixture.h"
#include "currentGame/mapElements/terrains/UpperTerrain.h"
#include "currentGame/tacticBattle/objectives/IObjective.h"
#include "platform/Trace.h"
#include "zentho/skeletal/Armature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

using currentGame::map::TiledHexagonalMap;
using currentGame::mapElements::terrains::TerrainType;
using testsupport::MapFile;
using testsupport::MapObject;

namespace {

// Reads the tile set byte for byte, so that a test can change one value and write the rest back as
// it was. A file that can't be opened gives an empty string, in which the find fails and the
// replace at its result throws std::out_of_range.
std::string shippedTileSet(const std::string& file) {
    std::ifstream in(std::filesystem::path(TARNOVEL_SOURCE_ASSETS) / "maps" / file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Maps written for each test, loaded with the shipped unit table.
class MapLoading : public testsupport::MapBattleFixture {
protected:
    // The base fixture is set up first, and then the shipped unit table is loaded, because the
    // maps name their units by its ids.
    void SetUp() override {
        MapBattleFixture::SetUp();
        loadShippedUnits();
    }

    // The new map is built in full before the assignment destroys the one held in map, so two maps
    // exist for a moment when a test loads again. The error check is not fatal: the map is
    // returned even when it fails. The reference holds until the next load or until the map is
    // dropped.
    TiledHexagonalMap& load(const MapFile& file, const std::string& owner = "cpu1") {
        map = std::make_unique<TiledHexagonalMap>(folder.write(file), layer.get(), owner);
        EXPECT_EQ(map->get_error(), "");
        return *map;
    }
    // Cells lie row by row, so on a map 6 wide (1, 2) is at 2 * 6 + 1 = 13. The index is not
    // checked; the caller keeps to the loaded map's size.
    graph::Center& cell(int column, int row) {
        return *map->centers[static_cast<std::size_t>(row * map->tileMap().width() + column)];
    }
    // Asks the tile layer what it draws now, not what the cell or its zone remembers. 0 means that
    // no deploy tile is drawn there, which is how a hidden zone shows itself.
    std::uint32_t deployGid(int column, int row) {
        return map->tileMap().findLayer("Deploy")->at(column, row).gid;
    }
    // Turns a zone's entries back into cells through their points. Order and repeats are kept, so
    // size and front can be tested; an entry whose point finds no cell is left out. An unknown
    // zone name throws from at().
    std::vector<std::pair<int, int>> zone(const std::string& name) {
        std::vector<std::pair<int, int>> out;
        for (const auto& entry : map->get_deployZones().at(name))
            if (auto* c = map->getCenterForXY(entry.point.x, entry.point.y))
                out.push_back({c->coordinate.column(), c->coordinate.row()});
        return out;
    }
};

} // namespace

// Each case spoils one thing in an otherwise usable 6 by 5 map and names the exact error. The
// coordinates in the errors are cell centres in pixels: x is 42 + 84 * column, plus 42 on odd
// rows, and y is 30 + 45 * row.
TEST_F(MapLoading, EachUnusableMapStopsWithItsOwnError) {
    const struct {
        const char* name;
        // Takes the folder as well as the map, since some faults lie in a tile set file beside the
        // map.
        std::function<void(MapFile&, testsupport::MapFolder&)> spoil;
        std::string error;
    } cases[] = {
        {"no Deploy layer", [](MapFile& m, auto&) { m.removeLayer("Deploy"); },
         "ERROR: Deploy layer not found in map!"},
        {"no Buildings group", [](MapFile& m, auto&) { m.groups.erase("Buildings"); },
         "ERROR: Buildings layer not found in map!"},
        {"two buildings on a cell",
         [](MapFile& m, auto&) {
             // Cell (1, 1) is on an odd row: x = 42 + 84 + 42 = 168 and y = 30 + 45 = 75, the
             // point in the error.
             m.groups["Buildings"] = {m.buildingAt("City", "neutral", 1, 1, "A"),
                                      m.buildingAt("Factory", "cpu1", 1, 1, "B")};
         },
         "ERROR: Center Building already occupied by building (168, 75)"},
        {"no Units group", [](MapFile& m, auto&) { m.groups.erase("Units"); },
         "ERROR: Unit layer not found in map!"},
        {"two units on a cell",
         [](MapFile& m, auto&) {
             // The two units differ in id and owner, so sharing the cell is what stops the load.
             // Its centre is x = 42 + 168 + 42 = 252, y = 75.
             m.groups["Units"] = {m.unitAt("SOLDIER", "cpu1", 2, 1), m.unitAt("PEASANT", "player1", 2, 1)};
         },
         "ERROR: Center content already occupied by Unit(252, 75)"},
        {"no objectives", [](MapFile& m, auto&) { m.properties.clear(); },
         "ERROR: objectives not found in tiled map!"},
        {"a terrain name in the wrong case",
         [](MapFile& m, testsupport::MapFolder& f) {
             std::string set = shippedTileSet("terrainTiles.tsx");
             // Finds the first tile with this value. The 14 characters replaced are the whole text
             // from value to the closing quote, and the new text is as long, so nothing else in
             // the file moves.
             const auto at = set.find("value=\"FOREST\"");
             set.replace(at, 14, "value=\"Forest\"");
             f.writeFile("terrainTiles.tsx", set);
             // Puts the changed tile on a cell, so that the load meets the name it can't match.
             // Names are compared with their case: Forest is not FOREST.
             m.set("Terrain", 2, 2, MapFile::FOREST);
         },
         "ERROR: Terrain id not found Forest"},
        {"an obstacle kind that does not exist",
         [](MapFile& m, testsupport::MapFolder& f) {
             std::string set = shippedTileSet("obstacleTiles.tsx");
             const auto at = set.find("value=\"ROAD\"");
             // Here 12 characters are replaced, as ROAD is two letters shorter than FOREST.
             set.replace(at, 12, "value=\"LAVA\"");
             f.writeFile("obstacleTiles.tsx", set);
             m.set("Obstacles", 2, 2, MapFile::ROAD);
         },
         "ERROR: Obstacle id not found LAVA"},
        {"no Terrain layer", [](MapFile& m, auto&) { m.removeLayer("Terrain"); },
         "ERROR: Terrain layer not found in map!"},
        {"no UpperTerrain layer", [](MapFile& m, auto&) { m.removeLayer("UpperTerrain"); },
         "ERROR: UpperTerrain layer not found in map!"},
        {"no Obstacles layer", [](MapFile& m, auto&) { m.removeLayer("Obstacles"); },
         "ERROR: Obstacles layer not found in map!"},
        {"no terrain tile set",
         [](MapFile& m, auto&) {
             // The sets stand in the order deploy, obstacle, terrain, as this case and the next
             // two show, so the last one is the terrain set. The layer is emptied as well, so that
             // no cell refers to a tile of the removed set and the missing set itself is what gets
             // reported.
             m.sets.pop_back();
             m.layer("Terrain").assign(m.layer("Terrain").size(), MapFile::NONE);
         },
         "ERROR: terrainTiles tileset not found in map!"},
        {"no obstacle tile set", [](MapFile& m, auto&) { m.sets.erase(m.sets.begin() + 1); },
         "ERROR: obstacleTiles tileset not found in map!"},
        {"no deploy tile set", [](MapFile& m, auto&) { m.sets.erase(m.sets.begin()); },
         "ERROR: deployTiles tileset not found in map!"},
        {"no ground under a forest",
         [](MapFile& m, auto&) {
             // Upper terrain needs a ground kind below it. The cell (1, 2) is on an even row: x =
             // 42 + 84 = 126 and y = 30 + 90 = 120.
             m.set("Terrain", 1, 2, MapFile::NONE);
             m.set("UpperTerrain", 1, 2, MapFile::FOREST);
         },
         "ERROR: Terrain tile without type under upper terrain (126, 120)"},
        {"a deploy tile without province", [](MapFile& m, auto&) { m.set("Deploy", 3, 0, 30); },
         "ERROR: Deploy tile without province (294, 30)"},
        {"an unknown unit id",
         [](MapFile& m, auto&) { m.groups["Units"] = {m.unitAt("DRAGON", "cpu1", 2, 2)}; },
         "ERROR: Unit id not found DRAGON"},
        {"a unit of nobody",
         [](MapFile& m, auto&) { m.groups["Units"] = {m.unitAt("SOLDIER", "cpu9", 2, 2)}; },
         "ERROR: Unit owner not found cpu9"},
        {"a building of nobody",
         [](MapFile& m, auto&) { m.groups["Buildings"] = {m.buildingAt("City", "player2", 2, 2, "A")}; },
         "ERROR: Building owner not found player2"},
        {"staggered columns", [](MapFile& m, auto&) { m.staggerAxis = "x"; },
         "ERROR: Maps staggered along columns (staggeraxis x) are not supported!"},
        {"even rows shifted", [](MapFile& m, auto&) { m.staggerIndex = "even"; },
         "ERROR: Maps with the even rows shifted (staggerindex even) are not supported!"},
        {"objectives of a member instead of a side",
         [](MapFile& m, auto&) {
             // The first entry must name a side, as there is no side yet for a member's objectives
             // to join. After an attacker entry a player1 entry is accepted, as the objective
             // texts test below shows.
             m.properties = {{"objectives", "player1:destroy->cpu1*20,defender:destroy->player1"}};
         },
         "ERROR: objectives entry \"player1:destroy->cpu1*20\" names no side (attacker or defender)!"},
    };
    for (const auto& c : cases) {
        // A folder for each case keeps a changed tile set from reaching the cases after it.
        testsupport::MapFolder own;
        MapFile file(6, 5);
        c.spoil(file, own);
        platform::TraceCapture traces;
        // Built directly and not through load(), which expects an empty error.
        map = std::make_unique<TiledHexagonalMap>(own.write(file), layer.get(), "cpu1");
        EXPECT_FALSE(map->loaded()) << c.name;
        EXPECT_EQ(map->get_error(), c.error) << c.name;
        // Fatal, because back() on an empty list is undefined. A failure here also ends the loop,
        // so the later cases don't run.
        ASSERT_FALSE(traces.lines().empty()) << c.name;
        // The last trace line repeats the error and adds the map's path, which get_error() leaves
        // out.
        EXPECT_EQ(traces.lines().back(), c.error + " (maps/t.tmx)") << c.name;
        // Lets go of the refused map while the case's folder still exists, before the next case
        // builds its own.
        dropMap();
    }
    // A file the tile-map layer refuses keeps that layer's own error, and no cells.
    platform::TraceCapture traces;
    // A map of width 0 fails before there are cells, so a lookup by point has nothing to find and
    // returns null.
    map = std::make_unique<TiledHexagonalMap>(folder.write(MapFile(0, 5)), layer.get(), "cpu1");
    EXPECT_THAT(map->get_error(), ::testing::StartsWith("ERROR: maps/t.tmx: "));
    EXPECT_EQ(map->getCenterForXY(0, 0), nullptr);
}

TEST_F(MapLoading, EachLayerIsReadAgainstItsOwnTileSetWhateverTheFirstGids) {
    MapFile file(6, 5, 83, 60);
    // With these first gids the gid 191 can be read in two ways: 191 - 191 = 0 is the first deploy
    // tile, and 191 - 131 = 60 counts on from the obstacle set. The usual rule, the set with the
    // greatest first gid not above the tile's, would give the deploy set for both layers. The
    // layer has to decide.
    file.sets = {{"terrainTiles", 1}, {"obstacleTiles", 131}, {"deployTiles", 191}};
    file.set("Deploy", 2, 2, MapFile::province(1));    // gid 191
    file.set("Obstacles", 2, 2, MapFile::NO_OBSTACLE); // obstacle tile 60: the same gid, no kind
    file.set("Obstacles", 3, 2, MapFile::BRIDGE);
    file.set("Terrain", 4, 2, MapFile::NONE);
    load(file);
    EXPECT_EQ(cell(2, 2).deployZone, "P1");
    EXPECT_EQ(cell(2, 2).obstacleType, std::nullopt);
    EXPECT_EQ(cell(3, 2).obstacleType, currentGame::mapElements::obstacles::ObstacleType::BRIDGE);
    EXPECT_EQ(cell(2, 2).terrainType, TerrainType::GRASSLAND);
    EXPECT_EQ(cell(4, 2).terrainType, std::nullopt); // gid 0: no terrain kind
    // The zone entry keeps the map-wide gid and not the tile's number in its set, which would be 0
    // here and mean no tile.
    EXPECT_EQ(map->get_deployZones().at("P1").front().gid, 191u);
}

// The upper tile decides the cell's kind, while the ground below picks the drawing: a forest on
// snow is still FOREST but uses the SnowForest sprites.
TEST_F(MapLoading, RaisedTerrainNamesTheCellsKindAndDrawsItsHalvesAroundTheUnit) {
    MapFile file(6, 5);
    file.set("UpperTerrain", 1, 1, MapFile::FOREST);
    file.set("Terrain", 2, 1, MapFile::SNOW);
    file.set("UpperTerrain", 2, 1, MapFile::FOREST);
    file.set("Terrain", 3, 1, MapFile::SNOW);
    file.set("UpperTerrain", 3, 1, MapFile::MOUNTAIN);
    file.set("Terrain", 4, 1, MapFile::HILL); // hill ground alone: no halves
    load(file);
    const struct {
        int column;
        TerrainType kind;
        const char* variant;
    } raised[] = {{1, TerrainType::FOREST, "Forest"},
                  {2, TerrainType::FOREST, "SnowForest"},
                  {3, TerrainType::MOUNTAIN, "SnowMountain"}};
    for (const auto& r : raised) {
        const auto& c = cell(r.column, 1);
        EXPECT_EQ(c.terrainType, r.kind) << r.variant;
        // Fatal, since both halves are read by index next.
        ASSERT_EQ(c.upperTerrain.size(), 2u) << r.variant;
        const auto* back = c.upperTerrain[0];
        const auto* front = c.upperTerrain[1];
        ASSERT_TRUE(back->get_armature() && front->get_armature()) << r.variant;
        EXPECT_EQ(back->get_armature()->name, std::string("Sprites/Terrain/") + r.variant + "/Background");
        EXPECT_EQ(front->get_armature()->name, std::string("Sprites/Terrain/") + r.variant + "/Foreground");
        // The halves stand 2 pixels above and below the cell's centre. In row 1 the centre is at y
        // = 75, so the back is at 73 and the front at 77, and a unit at 75 falls between them in
        // an order by y.
        EXPECT_EQ(std::pair(back->x(), back->y()), std::pair(c.point.x, c.point.y - 2));
        EXPECT_EQ(std::pair(front->x(), front->y()), std::pair(c.point.x, c.point.y + 2));
        EXPECT_EQ(back->parent(), layer.get());
    }
    EXPECT_EQ(cell(4, 1).terrainType, TerrainType::HILL);
    EXPECT_TRUE(cell(4, 1).upperTerrain.empty());
    // Three raised cells with two halves each; the hill adds none.
    EXPECT_EQ(layer->elements().size(), 6u);
}

// A zone starts hidden by having its tiles set to gid 0, while its entries remember what to draw.
// The LIMBO cell joins no zone, so nothing clears its tile or ever brings it into P2.
TEST_F(MapLoading, ProvinceZonesStartHiddenButALimboDeployTileStaysDrawnAndTakesNobody) {
    MapFile file(6, 5);
    file.set("Terrain", 0, 0, MapFile::LIMBO);
    file.set("Deploy", 0, 0, MapFile::province(2));
    file.set("Deploy", 2, 2, MapFile::province(2));
    file.set("Deploy", 3, 2, MapFile::province(2));
    file.set("Deploy", 1, 3, MapFile::TUTORIAL_ZONE);
    load(file);
    EXPECT_EQ(deployGid(0, 0), 2u); // still drawn
    EXPECT_EQ(cell(0, 0).deployZone, std::nullopt);
    EXPECT_EQ(zone("P2"), (std::vector<std::pair<int, int>>{{2, 2}, {3, 2}}));
    EXPECT_EQ(deployGid(2, 2), 0u);
    EXPECT_EQ(cell(1, 3).deployZone, "PTutorial");

    map->changeDeployZoneVisibility("P2");
    EXPECT_EQ(std::pair(deployGid(2, 2), deployGid(3, 2)), std::pair(2u, 2u));
    map->changeDeployZoneVisibility("P2", false);
    EXPECT_EQ(deployGid(2, 2), 0u);
    map->changeDeployZoneVisibility("P9"); // no such zone: nothing
    EXPECT_EQ(deployGid(0, 0), 2u);

    // The answer follows the order asked for and skips the unknown P9, so two points come back for
    // three names. P2's point is the mean of its cells' centres: (210, 120) and (294, 120) give
    // (252, 120).
    const auto centres = map->getDeployZoneLocations({"P9", "PTutorial", "P2"});
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0], cell(1, 3).point);
    EXPECT_EQ(centres[1],
              (platform::Point{(cell(2, 2).point.x + cell(3, 2).point.x) / 2, cell(2, 2).point.y}));
}

// The building stands in the middle of a 9 by 9 map so that the border cuts neither ring: 1 + 6
// cells for its own zone and 12 for the rebels.
TEST_F(MapLoading, ABuildingTakesItsCellAndRingAndLeavesTheNextRingToRebels) {
    MapFile file(9, 9);
    file.groups["Buildings"] = {file.buildingAt("City", "neutral", 4, 4, "Keep")};
    load(file);
    auto keep = zone("Keep");
    EXPECT_EQ(keep.size(), 7u);
    // The building's own cell comes first in its zone.
    EXPECT_EQ(keep.front(), std::pair(4, 4));
    for (const auto& [c, r] : keep)
        EXPECT_EQ(cell(c, r).deployZone, "Keep");
    const auto rebels = zone("rebels");
    EXPECT_EQ(rebels.size(), 12u);
    for (const auto& [c, r] : rebels)
        EXPECT_EQ(currentGame::map::CubicCoordinate::distanceTo(cell(c, r).coordinate.cubic,
                                                                cell(4, 4).coordinate.cubic),
                  2);
    // Cells without a Deploy tile show the deploy set's first tile while the zone is shown.
    EXPECT_EQ(map->get_deployZones().at("Keep").front().gid, 1u);
    // The cell points to the very object the model's registry holds, not to a copy.
    EXPECT_EQ(cell(4, 4).building, model->get_allBuildings().front().get());
}

// West at (3, 4) and East at (5, 4) are two steps apart. On an even row the ring takes columns c -
// 1 and c of the rows above and below, so East's ring has (4, 3) and (4, 5), which are two steps
// from West and so belong to its rebel ring too.
TEST_F(MapLoading, OverlappingZonesListTheSharedCellsTwiceAndTheLaterBuildingNamesThem) {
    MapFile file(9, 9);
    file.set("Deploy", 4, 4, MapFile::province(3)); // between the two buildings
    file.groups["Buildings"] = {file.buildingAt("City", "neutral", 3, 4, "West"),
                                file.buildingAt("Factory", "objective", 5, 4, "East")};
    load(file);
    const auto west = zone("West"), east = zone("East");
    EXPECT_EQ(west.size(), 7u);
    EXPECT_EQ(east.size(), 7u);
    // Only (4, 4) is in both rings; the East ring also takes cells of West's rebel ring.
    EXPECT_THAT(west, ::testing::Contains(std::pair(4, 4)));
    EXPECT_THAT(east, ::testing::Contains(std::pair(4, 4)));
    const auto rebels = zone("rebels");
    for (const auto& shared : {std::pair(4, 3), std::pair(4, 4), std::pair(4, 5)}) {
        EXPECT_THAT(east, ::testing::Contains(shared));
        // A cell has room for one zone name, and the building read later overwrites it. The zone
        // lists keep their entries, so a cell can be listed by a zone that it doesn't name.
        EXPECT_EQ(cell(shared.first, shared.second).deployZone, "East");
    }
    for (const auto& shared : {std::pair(4, 3), std::pair(4, 5)})
        EXPECT_THAT(rebels, ::testing::Contains(shared));
    EXPECT_THAT(zone("P3"), ::testing::ElementsAre(std::pair(4, 4)));
    // The zone shown last decides a shared tile, and hiding either hides it.
    map->changeDeployZoneVisibility("P3");
    EXPECT_EQ(deployGid(4, 4), 3u);
    map->changeDeployZoneVisibility("West", false);
    EXPECT_EQ(deployGid(4, 4), 0u);
    map->changeDeployZoneVisibility("East");
    // East's entry carries gid 1, though the map file has province 3 on this cell: each zone draws
    // with the gid in its own entry.
    EXPECT_EQ(deployGid(4, 4), 1u);
}

// The owner objective stands for whoever holds the province, the owner given to load(). A building
// that the map gives to a member or to neutral keeps that owner.
TEST_F(MapLoading, BuildingsJoinTheRegistryAndTheProvinceOwnerTakesTheObjectiveOnes) {
    MapFile file(9, 9);
    file.groups["Buildings"] = {file.buildingAt("Factory", "objective", 2, 2, "Mill"),
                                file.buildingAt("City", "player1", 6, 6, "Town"),
                                file.buildingAt("City", "neutral", 2, 6, std::nullopt)};
    auto& cpu = *currentGame::factions::FactionsManager::get_instance().getMemberByName("cpu1");
    auto& player = *currentGame::factions::FactionsManager::get_instance().getMemberByName("player1");
    // Starting from 1 shows that the factory's 4 points are added to the member's points and don't
    // replace them: 1 + 4 = 5.
    cpu.tacticalInfo->deployPoints = 1;
    load(file, "cpu1");
    const auto& buildings = model->get_allBuildings();
    ASSERT_EQ(buildings.size(), 3u);
    EXPECT_EQ(buildings[0]->get_owner(), "cpu1");
    EXPECT_EQ(movementOf(buildings[0]->get_armature()), "red");
    EXPECT_EQ(cpu.tacticalInfo->deployPoints, 1 + 4); // a factory's points
    EXPECT_EQ(buildings[1]->get_owner(), "player1");
    // A building the map itself gives to a member brings that member no points.
    EXPECT_EQ(player.tacticalInfo->deployPoints, 0);
    EXPECT_EQ(buildings[2]->get_owner(), "neutral");
    // An unnamed building gets a drawn name, and its zone is named after it.
    const std::string drawn = *buildings[2]->objectiveName;
    // The number is drawn, so the test fixes just its form.
    EXPECT_THAT(drawn, ::testing::MatchesRegex("city-[0-9]+"));
    EXPECT_TRUE(map->get_deployZones().contains(drawn));
}

// The expected order is the unit that defends, then the one with another objective, then those
// without one in map order: columns 3, 2, 1, 4, 5. An aim whose target isn't on the map counts as
// none, which leaves the soldier in column 5 at the end.
TEST_F(MapLoading, MapUnitsJoinTheirMembersDefendersFirstAndOtherwiseInMapOrder) {
    MapFile file(9, 9);
    // Gives the capture aim below a target; without Keep it would end like the aim at Nowhere.
    file.groups["Buildings"] = {file.buildingAt("City", "neutral", 7, 7, "Keep")};
    // Builds a cpu1 unit in row 2, where its column tells it from another with the same id. A null
    // aim adds no property at all, not an empty one.
    auto withAim = [&](const char* id, int column, const char* aim) {
        auto o = file.unitAt(id, "cpu1", column, 2);
        if (aim) o.properties.emplace_back("iaObjective", aim);
        return o;
    };
    file.groups["Units"] = {
        withAim("PEASANT", 1, nullptr),           withAim("SOLDIER", 2, "capture->Keep*5"),
        withAim("GENERAL", 3, "defend->player1"), withAim("BARBARIAN", 4, nullptr),
        withAim("SOLDIER", 5, "defend->Nowhere"), file.unitAt("PEASANT", "player1", 6, 6)};
    // The peasant is first in the map but third in its member's list, so finding the name there
    // shows that it moved with the unit.
    file.groups["Units"][0].properties.emplace_back("objectiveName", "Scout");
    load(file);
    auto& cpu = *currentGame::factions::FactionsManager::get_instance().getMemberByName("cpu1");
    std::vector<std::pair<std::string, int>> order;
    for (const auto* u : cpu.tacticalInfo->get_units())
        order.push_back({u->id, u->get_positionNode()->coordinate.column()});
    EXPECT_EQ(order, (std::vector<std::pair<std::string, int>>{
                         {"GENERAL", 3}, {"SOLDIER", 2}, {"PEASANT", 1}, {"BARBARIAN", 4}, {"SOLDIER", 5}}));
    const auto* capture = cpu.tacticalInfo->get_units()[1]->get_iaObjective();
    ASSERT_NE(capture, nullptr);
    // Ids are given in map order, before the units are sorted: the soldier in column 2 gets obj0,
    // and the general, who ends up ahead of it, gets obj1.
    EXPECT_EQ(capture->get_id(), "obj0"); // numbered over the units that have one
    EXPECT_EQ(capture->owner, "cpu1");
    EXPECT_EQ(cpu.tacticalInfo->get_units()[0]->get_iaObjective()->get_id(), "obj1");
    EXPECT_EQ(cpu.tacticalInfo->get_units()[4]->get_iaObjective(), nullptr); // its target does not exist
    EXPECT_EQ(cpu.tacticalInfo->get_units()[2]->objectiveName, "Scout");
    EXPECT_EQ(model->get_allUnits().size(), 6u);
    // The model's registry ends with the last unit of the map, the player's peasant.
    EXPECT_EQ(cell(6, 6).content, model->get_allUnits().back().get());

    // A missing unit compares as equal to any other, so the comparison doesn't read through a null
    // pointer.
    EXPECT_EQ(TiledHexagonalMap::unitSort(nullptr, cpu.tacticalInfo->get_units()[0]), 0);
}

// Commas part the entries and semicolons part the objectives in one, with empty parts kept: the
// second case gives four texts, two of them empty. An entry that names a member joins the side
// named before it, so c->d of player1 goes to the attacker.
TEST_F(MapLoading, ObjectiveTextsAndDeployPointsAreReadAsTheMapGivesThem) {
    using Lists = std::vector<std::string>;
    const struct {
        std::optional<std::string> deployPoints;
        int points;
        bool traced;
        std::string objectives;
        Lists attacker, defender;
    } cases[] = {
        {"4",
         4,
         false,
         "attacker:destroy->defender*20,defender:destroy->attacker*20",
         {"destroy->defender*20"},
         {"destroy->attacker*20"}},
        {std::nullopt,
         5,
         false,
         "defender:capture->A;;capture->B;",
         {},
         {"capture->A", "", "capture->B", ""}},
        {"x", 0, true, "attacker:a->b,player1:c->d,defender:e->f", {"a->b", "c->d"}, {"e->f"}},
        {"12a", 12, true, "attacker:a->b;c->d", {"a->b", "c->d"}, {}},
    };
    for (const auto& c : cases) {
        MapFile file(5, 5);
        file.properties = {{"objectives", c.objectives}};
        // Without the property the map takes 5 points and traces nothing.
        if (c.deployPoints) file.properties.emplace_back("deployPoints", *c.deployPoints);
        platform::TraceCapture traces;
        load(file);
        EXPECT_EQ(map->deployPoints, c.points) << c.objectives;
        // A text that is not wholly a number is traced, and its leading digits still count: 12a
        // gives 12 and x gives 0.
        EXPECT_EQ(traces.contains("deployPoints"), c.traced) << c.objectives;
        EXPECT_EQ(map->attackerObjectives, c.attacker) << c.objectives;
        EXPECT_EQ(map->defenderObjectives, c.defender) << c.objectives;
    }
}

TEST_F(MapLoading, TouchesGoToTheNearestCentreAndTiesToTheEarlierCell) {
    MapFile file(5, 5);
    load(file);
    EXPECT_EQ(map->getCenterForXY(84, 30), &cell(0, 0)); // halfway between (42, 30) and (126, 30)
    // One pixel further the second centre wins, 41 pixels away against 43.
    EXPECT_EQ(map->getCenterForXY(85, 30), &cell(1, 0));
    EXPECT_EQ(map->getCenterForXY(-500, -500), &cell(0, 0)); // off the grid, still near
    // The search has a limit: a point about 760 pixels from the nearest centre still finds its
    // cell, while this one, more than 19,000 away, finds none.
    EXPECT_EQ(map->getCenterForXY(20000, 0), nullptr);
    EXPECT_EQ(map->getCenterForOffsetCoordinate({3, 4}), &cell(3, 4));
    // The column is checked by itself. As a bare index, 0 * 5 + 5 would land on the first cell of
    // the next row.
    EXPECT_EQ(map->getCenterForOffsetCoordinate({5, 0}), nullptr);
    EXPECT_EQ(cell(4, 4).point, (platform::Point{378, 210}));
    // The odd row is shifted half a tile to the right: x = 42 + 4 * 84 + 42 = 420 and y = 30 + 3 *
    // 45 = 165.
    EXPECT_EQ(cell(4, 3).point, (platform::Point{420, 165}));
    EXPECT_TRUE(map->points.empty());
}
