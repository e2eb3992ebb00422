// Where and what a computer member deploys: zone kinds, crowding, the draws per cell and kind, and
// the ends of the deploy loop.

#include "../../support/AIBattleFixture.h"
#include "currentGame/ai/tactic/behaviours/TacticBehaviour.h"
#include "currentGame/ai/tactic/behaviours/deploy/DeployStrategies.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace currentGame;
using ai::tactic::behaviours::TacticBehaviour;
using ai::tactic::behaviours::deploy::DeployStrategies;
using testsupport::MapFile;
using types::DeployZoneOccupationStatus;
using types::DeployZoneType;

namespace {

class DeploymentAI : public testsupport::AIBattleFixture {
protected:
    // A 7 × 5 map with cpu1's city "Home" on (3, 2) and the province "P2" on the left edge.
    MapFile homeMap() {
        MapFile file(7, 5);
        file.groups["Buildings"] = {file.buildingAt("City", "cpu1", 3, 2, "Home")};
        for (int row = 0; row < 5; ++row)
            file.set("Deploy", 0, row, MapFile::province(2));
        return file;
    }
    void stock(int points, tsl::ordered_map<std::string, std::int32_t> kinds) {
        battleState("cpu1").deployPoints = points;
        battleState("cpu1").deployableUnits = std::move(kinds);
    }
    std::unique_ptr<TacticBehaviour> behaviour() {
        return std::make_unique<TacticBehaviour>(member("cpu1"), *model);
    }
    Unit& friendOn(int column, int row, const std::string& owner = "cpu1") {
        return unitOn("GUARD", owner, cell(column, row));
    }
};

} // namespace

TEST(DeployDrawsTest, EachDrawTakesOneNumberAndComparesItWithItsChance) {
    struct Case {
        bool (*draw)();
        double number;
        bool deploys;
    };
    for (const auto& c : std::vector<Case>{{&DeployStrategies::none, 0, false},
                                           {&DeployStrategies::low, 0.0499, true},
                                           {&DeployStrategies::low, 0.05, false},
                                           {&DeployStrategies::normal, 0.1999, true},
                                           {&DeployStrategies::normal, 0.2, false},
                                           {&DeployStrategies::high, 0.9999, true}}) {
        auto random = std::make_shared<testsupport::ScriptedRandom>();
        random->draws = {c.number};
        platform::Services::setRandom(random);
        EXPECT_EQ(c.draw(), c.deploys) << c.number;
        EXPECT_EQ(random->taken, 1);
    }
    platform::Services::reset();
}

TEST_F(DeploymentAI, CellsAreCitiesTheirRingsOrBordersAndCountTheFriendsAroundThem) {
    load(homeMap());
    member("cpu1").strategicInfo->assignProvince("P2", false);
    random->taken = 0;
    auto tactics = behaviour();
    tactics->refreshCityDeployZones();
    EXPECT_EQ(tactics->getDeployZoneType(&cell(3, 2)), DeployZoneType::CITY);
    EXPECT_EQ(tactics->getDeployZoneType(&cell(4, 2)), DeployZoneType::CITY_BORDER);
    EXPECT_EQ(tactics->getDeployZoneType(&cell(0, 2)), DeployZoneType::BORDER);
    EXPECT_EQ(tactics->getDeployZoneType(&cell(6, 4)), DeployZoneType::CITY_BORDER); // neither
    EXPECT_THAT(
        tactics->get_borderDeployZone(),
        ::testing::UnorderedElementsAre(&cell(0, 0), &cell(0, 1), &cell(0, 2), &cell(0, 3), &cell(0, 4)));
    EXPECT_EQ(random->taken, 5); // the border was shuffled once

    // Friends around (3, 2), counted one at a time: own, allied; an enemy does not count.
    const std::vector<std::pair<int, int>> ring = {{4, 2}, {3, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}};
    EXPECT_EQ(tactics->getDeployZoneOccupationStatus(&cell(3, 2)), DeployZoneOccupationStatus::EMPTY);
    unitOn("GUARD", "player1", cell(4, 2));
    EXPECT_EQ(tactics->getDeployZoneOccupationStatus(&cell(3, 2)), DeployZoneOccupationStatus::EMPTY);
    const std::vector<DeployZoneOccupationStatus> expected = {
        DeployZoneOccupationStatus::UNCROWDED, DeployZoneOccupationStatus::UNCROWDED,
        DeployZoneOccupationStatus::CROWDED, DeployZoneOccupationStatus::CROWDED,
        DeployZoneOccupationStatus::FULL};
    for (std::size_t i = 1; i < ring.size(); ++i) {
        friendOn(ring[i].first, ring[i].second, i == 2 ? "ally1" : "cpu1");
        EXPECT_EQ(tactics->getDeployZoneOccupationStatus(&cell(3, 2)), expected[i - 1]) << i << " friends";
    }
}

TEST_F(DeploymentAI, TheFreeCityIsTakenFirstThenItsRingWithTheKindDrawnEvenly) {
    load(homeMap());
    stock(2, {{"SOLDIER", 20}, {"GUARD", 1}});
    auto tactics = behaviour(); // no province: no border, no shuffle
    // City cell (HIGH, always); kind 1 of 2; the kind's first unit and the unit itself draw their names;
    // the ring's first cell refuses, its second takes it (NORMAL, one friend next to each); the only kind
    // left, its first unit and the unit.
    random->draws = {0.99, 0.9, 0.5, 0.5, 0.5, 0.19, 0.7, 0.5, 0.5};
    random->taken = 0;
    const auto deployed = tactics->deployUnits();
    ASSERT_EQ(deployed.size(), 2u);
    EXPECT_EQ(deployed[0]->get_positionNode(), &cell(3, 2));
    EXPECT_EQ(deployed[0]->id, "GUARD");
    EXPECT_EQ(deployed[1]->get_positionNode(), cell(3, 2).neighbors[1]);
    EXPECT_EQ(deployed[1]->id, "SOLDIER");
    EXPECT_EQ(random->taken, 9);
    // Both joined the battle through the registry, which took their points and stock.
    EXPECT_EQ(battleState("cpu1").deployPoints, 0);
    EXPECT_EQ(battleState("cpu1").get_units().size(), 2u);
    EXPECT_EQ(model->get_allUnits().size(), 2u);
    EXPECT_EQ(battleState("cpu1").deployableUnits.at("SOLDIER"), 19);
}

TEST_F(DeploymentAI, KindsAreDrawnEvenlyWhateverTheirCounts) {
    load(homeMap());
    stock(3, {{"SOLDIER", 20}, {"GUARD", 1}, {"HERO", 2}});
    auto tactics = behaviour();
    for (auto [number, kind] : std::vector<std::pair<double, const char*>>{{0, "SOLDIER"},
                                                                           {0.33, "SOLDIER"},
                                                                           {0.34, "GUARD"},
                                                                           {0.66, "GUARD"},
                                                                           {0.67, "HERO"},
                                                                           {0.9999, "HERO"}}) {
        random->draws = {number};
        EXPECT_EQ(tactics->chooseUnitToDeploy(), kind) << number;
    }
    stock(3, {});
    EXPECT_EQ(tactics->chooseUnitToDeploy(), std::nullopt);
}

TEST_F(DeploymentAI, FullZonesDeployNothingAfterFourPasses) {
    load(homeMap());
    stock(3, {{"SOLDIER", 5}});
    // Every ring cell but (2, 2) is taken, and (2, 2) has five friends around it.
    for (auto [c, r] :
         std::vector<std::pair<int, int>>{{3, 2}, {4, 2}, {3, 3}, {2, 3}, {2, 1}, {3, 1}, {1, 2}, {1, 1}})
        friendOn(c, r);
    auto tactics = behaviour();
    tactics->refreshCityDeployZones();
    ASSERT_EQ(tactics->getDeployZoneOccupationStatus(&cell(2, 2)), DeployZoneOccupationStatus::FULL);
    random->taken = 0;
    EXPECT_TRUE(tactics->deployUnits().empty());
    EXPECT_EQ(random->taken, TacticBehaviour::MAX_PASSES); // one candidate, one draw per pass
    EXPECT_EQ(battleState("cpu1").deployPoints, 3);
}

TEST_F(DeploymentAI, ARefusedCellEndsTheLoop) {
    MapFile file = homeMap();
    file.set("Terrain", 3, 2, MapFile::SEA); // the city stands in the water: no unit may stand there
    load(file);
    stock(5, {{"SOLDIER", 5}});
    auto tactics = behaviour();
    // The city cell always wins the choice and is always refused.
    random->taken = 0;
    EXPECT_TRUE(tactics->deployUnits().empty());
    EXPECT_EQ(random->taken, 3); // the cell, the kind and the kind's first unit; no second round
    EXPECT_EQ(battleState("cpu1").deployPoints, 5);
    EXPECT_EQ(tactics->deployUnit(std::nullopt, cell(3, 2).neighbors[0]), nullptr);
    EXPECT_EQ(tactics->deployUnit("SOLDIER", &cell(6, 4)), nullptr); // a zone of nobody's
    EXPECT_TRUE(battleState("cpu1").get_units().empty());
}
