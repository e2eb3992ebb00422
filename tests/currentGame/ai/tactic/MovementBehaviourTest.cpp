// Where a computer unit moves: its cell scores and the destination its behaviour picks.

#include "../../support/AIBattleFixture.h"
#include "currentGame/ai/tactic/behaviours/UnitBehaviour.h"
#include "currentGame/ai/tactic/behaviours/movement/MovementStrategies.h"
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"

#include <gtest/gtest.h>

using namespace currentGame;
using ai::tactic::behaviours::UnitBehaviour;
using ai::tactic::behaviours::movement::MovementStrategies;
using testsupport::MapFile;

namespace {

// Each test places units and buildings on a small map, then checks either single cell scores or
// the cell finally chosen. The objective feeds the movement scores, so it has to be set on the
// unit before a destination is asked for, by recalculating it or by hand.
class MovementAI : public testsupport::AIBattleFixture {
protected:
    // Recalculates the objective first, because the movement scores read it from the unit; without
    // that step the pull would come from an old objective or from none.
    graph::Center* destinationOf(Unit& unit) {
        UnitBehaviour behaviour(unit, *model, types::MissionStatus::STARTING);
        behaviour.recalculateObjective();
        return behaviour.chooseMovementPosition();
    }
    // The weighted sum of the whole movement set, as opposed to the single strategies that other
    // tests call directly.
    double score(const UnitBehaviour& behaviour, graph::Center& c) {
        return behaviour.get_movementBehaviour().get_strategies().score(*behaviour.get_unit(), *model, &c);
    }
};

} // namespace

TEST_F(MovementAI, WithNothingToChooseByTheFirstReachableCellWinsAndASurroundedUnitStays) {
    MapFile file(9, 9);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 4, 4), file.unitAt("SOLDIER", "cpu1", 1, 1)};
    // (1, 1) is ringed by the enemy.
    for (auto [c, r] : std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {2, 0}, {1, 0}, {1, 2}, {2, 2}})
        file.groups["Units"].push_back(file.unitAt("GUARD", "player1", c, r));
    // The only building already belongs to the unit's member, so nothing is left to capture or
    // approach and the reachable cells tie.
    file.groups["Buildings"] = {file.buildingAt("City", "cpu1", 8, 8, "Home")};
    load(file);
    Unit& free = unitAt(4, 4);
    const auto range = level->getMovementRange(free);
    ASSERT_FALSE(range.empty());
    EXPECT_EQ(destinationOf(free), range.front());
    EXPECT_EQ(free.get_iaObjective(), nullptr); // every building is its own
    // Once selected, only the range stored then counts: a cell missing from it is not offered.
    free.startTurn();
    // Leaves out the cell that won above, so the next one becomes the first of the equals.
    free.startMovement(std::vector<graph::Center*>(range.begin() + 1, range.end()));
    EXPECT_EQ(destinationOf(free), range[1]);

    Unit& ringed = unitAt(1, 1);
    ASSERT_TRUE(level->getMovementRange(ringed).empty());
    // With nowhere to go the answer is the unit's own cell, not null.
    EXPECT_EQ(destinationOf(ringed), &cell(1, 1));
}

TEST_F(MovementAI, TheObjectiveScoreIsHowMuchNearerACellBringsTheUnit) {
    MapFile file(12, 3);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 0, 1)};
    file.groups["Buildings"] = {file.buildingAt("City", "neutral", 6, 1, "Keep")};
    load(file);
    Unit& unit = unitAt(0, 1);
    unit.set_iaObjective(tacticBattle::objectives::ObjectiveFactory::get_instance().buildObjective(
        0, tacticBattle::objectives::ObjectiveType::CAPTURE, "Keep", -1));
    ASSERT_NE(unit.get_iaObjective(), nullptr);
    // The score is the unit's distance divided by the cell's. The unit stands 6 away, so column 4
    // gives 6 / 2 = 3, column 5 gives 6 / 1 = 6 and column 9 gives 6 / 3 = 2. The objective's own
    // cell has distance 0 and scores a fixed 1, less than the cells beside it.
    for (auto [column, expected] :
         std::vector<std::pair<int, double>>{{4, 3}, {5, 6}, {6, 1}, {0, 1}, {9, 2}})
        EXPECT_DOUBLE_EQ(MovementStrategies::nearestToObjective(unit, *model, &cell(column, 1)), expected)
            << column;
    // A captured objective no longer pulls.
    buildingAt(6, 1).set_owner("cpu1");
    EXPECT_EQ(MovementStrategies::nearestToObjective(unit, *model, &cell(5, 1)), 0);
}

TEST_F(MovementAI, ADyingUnitHeadsForItsOwnCityWhereAHealthyOneHeadsForTheEnemys) {
    MapFile file(9, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 4, 2), file.unitAt("SOLDIER", "cpu1", 4, 0)};
    file.groups["Buildings"] = {file.buildingAt("City", "cpu1", 6, 2, "Home"),
                                file.buildingAt("City", "player1", 2, 2, "Enemy")};
    load(file);
    Unit& dying = unitAt(4, 2);
    dying.heal(-8);
    UnitBehaviour behaviour(dying, *model, types::MissionStatus::STARTING);
    behaviour.recalculateObjective();
    ASSERT_NE(dying.get_iaObjective(), nullptr);
    // Even a dying unit keeps the enemy city as its objective; it is the retreat weights that send
    // it the other way.
    EXPECT_EQ(dying.get_iaObjective()->get_targetCenter(), &cell(2, 2));
    EXPECT_EQ(behaviour.chooseMovementPosition(), &cell(6, 2));
    // Healing 4, on its nearest own building 2, the city's defence, twice the pull of the enemy city.
    const double defence = dying.get_defenseHeuristic().getDefenseFactor(&cell(6, 2));
    EXPECT_DOUBLE_EQ(score(behaviour, cell(6, 2)), 4 + 2 + defence + 2 * (2.0 / 4));

    // The same place without the wound: next to the enemy city, which pulls it both ways.
    Unit& healthy = unitAt(4, 0);
    // Both units leave the map before the healthy one takes over (4, 2), so that the cell is free
    // when it arrives.
    dying.set_positionNode(nullptr);
    healthy.set_positionNode(nullptr);
    healthy.set_positionNode(&cell(4, 2));
    // Beside the city the two pulls give 2 * (2 / 1) + 2 / 1 = 6. On it they drop to 2 * 1 + 1,
    // and capturing adds 2, which makes 5 plus the city's defence.
    EXPECT_EQ(destinationOf(healthy), &cell(3, 2));
}

TEST_F(MovementAI, NeutralBuildingsAreForTakingAndAlliedOnesOnlyForApproaching) {
    MapFile file(9, 9);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 4, 4)};
    file.groups["Buildings"] = {file.buildingAt("City", "neutral", 8, 4, "Free"),
                                file.buildingAt("City", "ally1", 4, 7, "Friend"),
                                file.buildingAt("City", "cpu1", 4, 5, "Own")};
    load(file);
    Unit& unit = unitAt(4, 4);
    struct Case {
        std::pair<int, int> at;
        // The first two are yes or no scores for the cell itself. The last two are distance
        // ratios, again 1 on the building's own cell.
        double capture, healing, towardsOthers, towardsOwn;
    };
    // The allied city (3 away) is the nearest building of another holder; the own city is next door.
    for (const auto& c : std::vector<Case>{
             {{8, 4}, 1, 0, 3.0 / 5, 1.0 / 4},
             {{4, 7}, 0, 0, 1, 1.0 / 2},
             {{4, 5}, 0, 1, 3.0 / 2, 1},
             {{4, 6}, 0, 0, 3.0 / 1, 1.0 / 1},
         }) {
        graph::Center& at = cell(c.at.first, c.at.second);
        const auto where = ::testing::PrintToString(c.at);
        EXPECT_EQ(MovementStrategies::capture(unit, *model, &at), c.capture) << where;
        // Only the member's own city heals; the allied one gives neither healing nor a capture.
        EXPECT_EQ(MovementStrategies::healing(unit, *model, &at), c.healing) << where;
        // The building is the one nearest to the unit, not to the scored cell. On (8, 4), itself a
        // neutral city, the ratio is still taken to the allied city: 3 from the unit over 5 from
        // the cell.
        EXPECT_DOUBLE_EQ(MovementStrategies::approximateNearestEnemyOrNeutralBuilding(unit, *model, &at),
                         c.towardsOthers)
            << where;
        EXPECT_DOUBLE_EQ(MovementStrategies::approximateNearestFriendlyBuilding(unit, *model, &at),
                         c.towardsOwn)
            << where;
    }
}
