// Buildings: owners and their colours, deploy points once per member, healing, the map's names.

#include "../../support/BattleFixture.h"

#include "currentGame/mapElements/buildings/BuildingFactory.h"
#include "currentGame/mapElements/terrains/UpperTerrain.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "platform/Numbers.h"
#include "platform/tilemap/TileMap.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace currentGame;
using mapElements::buildings::Building;
using mapElements::buildings::BuildingFactory;
using mapElements::buildings::attributes::BuildingType;
using mapElements::units::Unit;
using zentho::skeletal::animation::WorldClock;

namespace {

// Two members of different factions, added once the base fixture is set up. Shown messages are
// logged as their text followed by the event's time, so the number ending a log line is that time
// and not a count of points.
struct BuildingTest : testsupport::BattleFixture {
    void SetUp() override {
        BattleFixture::SetUp();
        red = &addMember("red1", "reds", "red");
        blue = &addMember("blue1", "blues", "blue");
        logBus(ui::events::GameUIMessageEvent::SHOW_MESSAGE, [](platform::Event& e) {
            auto& m = static_cast<ui::events::GameUIMessageEvent&>(e);
            return m.message + " " + platform::formatNumber(m.time);
        });
    }
    // Requires exactly one entry, so a building listed twice for the same member fails just as one
    // that is not listed.
    static bool holds(const factions::FactionMember& m, const Building& b) {
        const auto& list = m.tacticalInfo->get_buildings();
        return std::count(list.begin(), list.end(), &b) == 1;
    }
    factions::FactionMember* red = nullptr;
    factions::FactionMember* blue = nullptr;
};

TEST_F(BuildingTest, OwnersShowTheirColourAndHoldTheBuilding) {
    // The owner given here, "objective", is none of the members added above, so the building
    // starts out neutral.
    Building& city = buildingOn(BuildingType::CITY, "objective", grid.at(2, 2));
    ASSERT_TRUE(city.get_armature());
    EXPECT_EQ(city.get_armature()->name, "Sprites/Buildings/City");
    EXPECT_TRUE(WorldClock::clock().contains(city.get_armature().get()));
    EXPECT_EQ(movementOf(city.get_armature()), "neutral");

    // Setting the same owner again must not list the building twice; holds would then count 2 and
    // fail.
    city.set_owner("red1");
    city.set_owner("red1");
    EXPECT_EQ(movementOf(city.get_armature()), "red");
    EXPECT_TRUE(holds(*red, city));
    // A change of owner moves the building: it leaves red's list and joins blue's, and the colour
    // shown follows.
    city.set_owner("blue1");
    EXPECT_EQ(movementOf(city.get_armature()), "blue");
    EXPECT_TRUE(red->tacticalInfo->get_buildings().empty());
    EXPECT_TRUE(holds(*blue, city));
    city.set_owner("rebel camp"); // names no member
    EXPECT_EQ(movementOf(city.get_armature()), "neutral");
    EXPECT_TRUE(blue->tacticalInfo->get_buildings().empty());

    Building& factory = buildingOn(BuildingType::FACTORY, "blue1", grid.at(3, 2));
    EXPECT_EQ(factory.get_armature()->name, "Sprites/Buildings/Factory");
    EXPECT_TRUE(holds(*blue, factory));

    // On a cell it is the cell's building, drawn a pixel above the cell's point.
    grid.at(3, 2).point = {100.6, 50.2};
    factory.set_positionNode(&grid.at(3, 2));
    EXPECT_EQ(grid.at(3, 2).building, &factory);
    // 100.6 becomes 100, and 50.2 becomes 49 once the fraction and the one pixel are taken off.
    EXPECT_EQ(std::pair(factory.x(), factory.y()), std::pair(100.0, 49.0));
    factory.set_positionNode(nullptr);
    EXPECT_EQ(grid.at(3, 2).building, nullptr);
    EXPECT_EQ(factory.x(), Building::OFF_MAP);

    // The pointer is copied before destroy so that the clock can still be asked about this
    // armature afterwards.
    auto armature = factory.get_armature();
    factory.destroy();
    EXPECT_FALSE(WorldClock::clock().contains(armature.get()));
    EXPECT_EQ(factory.numChildren(), 0);
}

// Collection counts per building and member: red1's second call on the factory gives 0, yet blue1
// still gets the full 4 there and red1 still gets 2 from the airport. A message goes out only when
// points are given and the second argument is not false, so these five calls leave two log lines.
TEST_F(BuildingTest, DeployPointsAreGivenOncePerMemberWithTheMessage) {
    Building& factory = buildingOn(BuildingType::FACTORY, "objective", grid.at(2, 2));
    Building& airport = buildingOn(BuildingType::AIRPORT, "objective", grid.at(3, 2));
    EXPECT_EQ(factory.retrieveDeployPoints("red1"), 4);
    EXPECT_EQ(factory.retrieveDeployPoints("red1"), 0);
    EXPECT_EQ(factory.retrieveDeployPoints("blue1", false), 4);
    EXPECT_EQ(factory.retrieveDeployPoints("blue1"), 0);
    EXPECT_EQ(airport.retrieveDeployPoints("red1"), 2);
    // Both lines end in 2, the message's time, although the factory gave 4 points.
    EXPECT_EQ(log, (std::vector<std::string>{
                       "GameUIMessageEvent::SHOW_MESSAGE|Building captured, Deploy Points available! 2",
                       "GameUIMessageEvent::SHOW_MESSAGE|Building captured, Deploy Points available! 2",
                   }));
    for (auto [type, points] : {std::pair{BuildingType::CITY, 2}, std::pair{BuildingType::FACTORY, 4},
                                std::pair{BuildingType::AIRPORT, 2}, std::pair{BuildingType::NAVALBASE, 2}})
        EXPECT_EQ(Building::deployPointsFor(type), points);
    EXPECT_TRUE(factory.canDeployUnits());
}

TEST_F(BuildingTest, HealingByTypeOwnerAndHealth) {
    struct Case {
        BuildingType type;
        const char* unitOwner;
        double health;
        bool heals;
        double after;
    };
    const Case cases[] = {
        {BuildingType::CITY, "red1", 7, true, 9},       {BuildingType::FACTORY, "red1", 9, true, 10},
        {BuildingType::CITY, "red1", 10, false, 10},    {BuildingType::AIRPORT, "red1", 7, false, 7},
        {BuildingType::NAVALBASE, "red1", 7, false, 7}, {BuildingType::CITY, "blue1", 7, false, 7},
        {BuildingType::FACTORY, "blue1", 7, false, 7},
    };
    for (const auto& c : cases) {
        graph::Center& cell = grid.at(2, 2);
        // The cases share one cell, so the building of the previous case is taken off first.
        cell.building = nullptr;
        Building& building = buildingOn(c.type, "red1", cell);
        EXPECT_FALSE(building.canHeal()); // nobody on it yet
        Unit& unit = unitOn(testsupport::HexGrid::unitRow("U"), c.unitOwner, cell);
        // The unit acts as its own attacker. Its defence power is added on top because damage
        // takes it off again: for a health of 7 the net loss is 10 − 7 = 3. The assertion below
        // ends the test if that arithmetic stops holding.
        unit.damage(unit, 10 - c.health + unit.get_defenseHeuristic().getDefensePower(unit));
        ASSERT_DOUBLE_EQ(unit.get_health(), c.health);
        // couldHealUnit goes by type and owner and not by health: a red1 unit at 10 on a red1 city
        // still gives true, while canHeal gives false.
        EXPECT_EQ(building.couldHealUnit(unit),
                  std::string(c.unitOwner) == "red1" &&
                      (c.type == BuildingType::CITY || c.type == BuildingType::FACTORY));
        EXPECT_EQ(building.canHeal(), c.heals);
        // Called even where canHeal is false, to show that health then stays as it was. Healing
        // adds 2 and stops at 10, so 7 becomes 9 and 9 becomes 10.
        building.healCurrentUnit();
        EXPECT_DOUBLE_EQ(unit.get_health(), c.after);
        // The next case puts a new unit on the same cell, so this one has to go first.
        unit.destroy();
    }
}

// Building names match by exact case, and unknown ones become a city, as Barracks and lower-case
// factory both do.
TEST_F(BuildingTest, MapObjectsAndRaisedTerrainByName) {
    for (auto [name, type] :
         {std::pair{"Airport", BuildingType::AIRPORT}, std::pair{"City", BuildingType::CITY},
          std::pair{"Factory", BuildingType::FACTORY}, std::pair{"NavalBase", BuildingType::NAVALBASE},
          std::pair{"Barracks", BuildingType::CITY}, std::pair{"factory", BuildingType::CITY}})
        EXPECT_EQ(BuildingFactory::typeForName(name), type) << name;
    platform::tilemap::MapObject object;
    object.name = "Factory";
    // A map object's type carries the owner, while its name selects the kind of building.
    object.type = "blue1";
    object.properties["objectiveName"] = "Mill";
    auto named = BuildingFactory::get_instance().createBuilding(object);
    EXPECT_EQ(named->type, BuildingType::FACTORY);
    EXPECT_EQ(named->get_owner(), "blue1");
    EXPECT_EQ(named->objectiveName, "Mill");
    EXPECT_TRUE(holds(*blue, *named));
    // With no objective name passed in, the optional stays unset instead of holding some default
    // text.
    EXPECT_FALSE(
        BuildingFactory::get_instance().createBuilding("City", "objective", std::nullopt)->objectiveName);

    using mapElements::terrains::TerrainType;
    using mapElements::terrains::UpperTerrain;
    using mapElements::terrains::UpperTerrainType;
    // Snow beneath selects the snow artwork for forest, mountain and hill; the other cases,
    // including no terrain beneath, use the plain one. DESERT shows the fallback: it gets the
    // plain Forest pair even with snow beneath.
    struct Case {
        std::optional<TerrainType> terrain, beneath;
        const char *background, *foreground;
    };
    const Case cases[] = {
        {TerrainType::FOREST, TerrainType::SNOW, "SnowForest/Background", "SnowForest/Foreground"},
        {TerrainType::FOREST, TerrainType::GRASSLAND, "Forest/Background", "Forest/Foreground"},
        {TerrainType::MOUNTAIN, TerrainType::SNOW, "SnowMountain/Background", "SnowMountain/Foreground"},
        {TerrainType::MOUNTAIN, std::nullopt, "Mountain/Background", "Mountain/Foreground"},
        {TerrainType::HILL, TerrainType::SNOW, "SnowHills/Background", "SnowHills/Foreground"},
        {TerrainType::HILL, TerrainType::DESERT, "Hills/Background", "Hills/Foreground"},
        {TerrainType::DESERT, TerrainType::SNOW, "Forest/Background", "Forest/Foreground"},
    };
    for (const auto& c : cases) {
        UpperTerrain back(UpperTerrainType::BACKGROUND, c.terrain, c.beneath);
        UpperTerrain front(UpperTerrainType::FOREGROUND, c.terrain, c.beneath);
        // The armatures are dereferenced next, so a missing one has to end the test here.
        ASSERT_TRUE(back.get_armature() && front.get_armature()) << c.background;
        EXPECT_EQ(back.get_armature()->name, std::string("Sprites/Terrain/") + c.background);
        EXPECT_EQ(front.get_armature()->name, std::string("Sprites/Terrain/") + c.foreground);
        EXPECT_FALSE(WorldClock::clock().contains(back.get_armature().get())); // keeps its first pose
        EXPECT_EQ(back.numChildren(), 1);
    }
}

} // namespace
