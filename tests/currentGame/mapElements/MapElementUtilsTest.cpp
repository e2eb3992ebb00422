/*
 * Pins the conversion of names to terrain, obstacle and building kinds, the errors for unknown
 * names, and the display texts. The tests reach the converters through a const reference to the
 * shared MapElementUtils instance.
 */
#include "currentGame/mapElements/utils/MapElementUtils.h"
#include "currentGame/mapElements/terrains/UpperTerrainType.h"

#include <gtest/gtest.h>

using namespace currentGame::mapElements;
using buildings::attributes::BuildingType;
using obstacles::ObstacleType;
using terrains::TerrainType;
using utils::MapElementUtils;
using utils::UnknownKindError;

namespace {
// Turns the outcome of a conversion into text so that cases can sit in a table. Only
// UnknownKindError is caught: a different exception escapes and fails the test, and a conversion
// that succeeds yields "no error", which matches none of the expected messages.
template <class F> std::string errorOf(F&& convert) {
    try {
        convert();
    } catch (const UnknownKindError& e) {
        return e.what();
    }
    return "no error";
}
} // namespace

TEST(MapElementKinds, NamesConvertExactlyAndInDeclarationOrder) {
    const auto& kinds = MapElementUtils::get_instance();
    // The position in the array is the expected enumerator value, so reordering the enumerators
    // breaks the loop: FOREST stands at 4 and must convert to index 4.
    const char* terrains[] = {"LIMBO",     "SNOW",     "TUNDRA", "DESERT", "FOREST",
                              "GRASSLAND", "MOUNTAIN", "HILL",   "BEACH",  "SEA"};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(currentGame::types::enumIndex(kinds.terrainIdToEnum(terrains[i])), i) << terrains[i];
        EXPECT_EQ(currentGame::types::enumName(static_cast<TerrainType>(i)), terrains[i]);
    }
    const char* obstacles[] = {"ROAD", "HIGHWAY", "RIVER", "BRIDGE"};
    const char* buildings[] = {"CITY", "FACTORY", "AIRPORT", "NAVALBASE"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(currentGame::types::enumIndex(kinds.obstacleIdToEnum(obstacles[i])), i) << obstacles[i];
        EXPECT_EQ(currentGame::types::enumIndex(kinds.buildingIdToEnum(buildings[i])), i) << buildings[i];
    }
    EXPECT_EQ(currentGame::types::enumIndex(terrains::UpperTerrainType::BACKGROUND), 1);
}

TEST(MapElementKinds, UnknownNamesAreRefusedWithTheName) {
    const auto& kinds = MapElementUtils::get_instance();
    struct Case {
        std::string error, expected;
    };
    // Names match by exact case: FOREST is known, while Forest and forest are refused. An empty
    // name is refused too, and its message ends in the space.
    for (const auto& c : {
             Case{errorOf([&] { kinds.terrainIdToEnum("Forest"); }), "Terrain id not found Forest"},
             Case{errorOf([&] { kinds.terrainIdToEnum("forest"); }), "Terrain id not found forest"},
             Case{errorOf([&] { kinds.terrainIdToEnum(""); }), "Terrain id not found "},
             Case{errorOf([&] { kinds.obstacleIdToEnum("Road"); }), "Obstacle id not found Road"},
             Case{errorOf([&] { kinds.buildingIdToEnum("Barracks"); }), "Building id not found Barracks"},
         })
        EXPECT_EQ(c.error, c.expected);
}

TEST(MapElementKinds, DisplayNames) {
    const auto& kinds = MapElementUtils::get_instance();
    EXPECT_EQ(kinds.translateTerrain(TerrainType::LIMBO), "");
    // Having no kind reads as empty text rather than an error, just as LIMBO does.
    EXPECT_EQ(kinds.translateTerrain(std::nullopt), "");
    EXPECT_EQ(kinds.translateTerrain(TerrainType::GRASSLAND), "Grassland");
    EXPECT_EQ(kinds.translateTerrain(TerrainType::SEA), "Sea");
    EXPECT_EQ(kinds.translateObstacle(ObstacleType::HIGHWAY), "Highway");
    EXPECT_EQ(kinds.translateObstacle(std::nullopt), "");
    // The display text is more than the name recased: NAVALBASE gains a space.
    EXPECT_EQ(kinds.translateBuilding(BuildingType::NAVALBASE), "Naval Base");
    EXPECT_EQ(kinds.translateBuilding(BuildingType::CITY), "City");
    EXPECT_EQ(kinds.translateBuilding(std::nullopt), "");
}
