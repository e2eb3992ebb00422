// What a computer unit aims at: the nearest building its member does not hold, else the nearest
// enemy unit of a member in the battle.

#include "../../support/AIBattleFixture.h"
#include "currentGame/ai/tactic/behaviours/UnitBehaviour.h"
#include "currentGame/ai/tactic/behaviours/objectives/ObjectivesStrategies.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/tacticBattle/objectives/BuildingObjective.h"
#include "currentGame/tacticBattle/objectives/UnitObjective.h"

#include <gtest/gtest.h>

using namespace currentGame;
using ai::tactic::behaviours::UnitBehaviour;
using tacticBattle::objectives::ObjectiveType;
using testsupport::MapFile;

namespace {

class ObjectivesAI : public testsupport::AIBattleFixture {
protected:
    const tacticBattle::objectives::IObjective* objectiveOf(Unit& unit) {
        UnitBehaviour(unit, *model, types::MissionStatus::DRAW).recalculateObjective();
        return unit.get_iaObjective();
    }
};

} // namespace

TEST_F(ObjectivesAI, TheNearestBuildingNotHeldIsCapturedOrDefendedTheEarlierOfEqualOnes) {
    MapFile file(11, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 5, 2), file.unitAt("GUARD", "cpu1", 5, 0),
                            file.unitAt("SOLDIER", "player1", 6, 2)};
    // West and East lie three cells from (5, 2); Home is the member's own and nearer.
    file.groups["Buildings"] = {
        file.buildingAt("City", "cpu1", 4, 2, "Home"), file.buildingAt("City", "player1", 8, 2, "East"),
        file.buildingAt("City", "ally1", 2, 2, "West"), file.buildingAt("City", "neutral", 10, 4, "Far")};
    load(file);
    const auto* capturing = objectiveOf(unitAt(5, 2));
    ASSERT_NE(capturing, nullptr);
    EXPECT_EQ(capturing->type, ObjectiveType::CAPTURE);
    EXPECT_EQ(capturing->get_targetCenter(), &cell(8, 2)); // the earlier of the two; never a unit
    EXPECT_EQ(capturing->owner, "cpu1");

    // A unit that cannot take buildings defends the nearest one instead.
    const auto* defending = objectiveOf(unitAt(5, 0));
    ASSERT_NE(defending, nullptr);
    EXPECT_EQ(defending->type, ObjectiveType::DEFEND);
    EXPECT_FALSE(defending->isCompleted());
    EXPECT_FALSE(defending->isFailed());

    // Once the member holds every building there is nothing to aim at.
    for (const auto& building : model->get_allBuildings())
        building->set_owner("cpu1");
    EXPECT_EQ(objectiveOf(unitAt(5, 2)), nullptr);
    EXPECT_EQ(
        ai::tactic::behaviours::objectives::ObjectivesStrategies::nearestCapture(unitAt(5, 2), &unitAt(6, 2)),
        -1000);
}

TEST_F(ObjectivesAI, ABattleWithoutBuildingsGivesNoObjectiveAndNoPull) {
    MapFile file(5, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 2, 2), file.unitAt("SOLDIER", "player1", 3, 2)};
    load(file);
    Unit& unit = unitAt(2, 2);
    UnitBehaviour behaviour(unit, *model, types::MissionStatus::STARTING);
    behaviour.recalculateObjective();
    EXPECT_EQ(unit.get_iaObjective(), nullptr);
    EXPECT_EQ(
        behaviour.get_movementBehaviour().get_strategies().entries()[1].strategy(unit, *model, &cell(1, 2)),
        0);
}

TEST_F(ObjectivesAI, WithNoBuildingForItAUnitSeeksTheNearestEnemyOfAMemberInTheBattle) {
    MapFile file(11, 5);
    file.set("Terrain", 0, 0, MapFile::SEA);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 5, 2), file.unitAt("GUARD", "cpu1", 5, 0),
                            file.unitAt("SOLDIER", "player1", 9, 2), file.unitAt("SOLDIER", "player1", 7, 2),
                            file.unitAt("SOLDIER", "ally1", 6, 2)};
    // Home is held; the harbour out at sea is a building nobody on foot can stand on.
    file.groups["Buildings"] = {file.buildingAt("City", "cpu1", 4, 2, "Home"),
                                file.buildingAt("City", "player1", 0, 0, "Harbour")};
    load(file);
    const auto targetOf = [](const tacticBattle::objectives::IObjective* objective) {
        const auto* onUnit = dynamic_cast<const tacticBattle::objectives::UnitObjective*>(objective);
        return onUnit ? onUnit->get_targetUnit() : nullptr;
    };

    // Units of a member who does not play decide nothing and are no aim.
    EXPECT_EQ(objectiveOf(unitAt(5, 2)), nullptr);

    battleState("player1").isPlaying = true;
    for (const auto& [column, row] : {std::pair{5, 2}, {5, 0}}) {
        const auto* objective = objectiveOf(unitAt(column, row));
        ASSERT_NE(objective, nullptr) << column << "," << row;
        EXPECT_EQ(objective->type, ObjectiveType::DESTROY);
        EXPECT_EQ(targetOf(objective), &unitAt(7, 2)); // the nearer enemy; never the ally
    }
}

TEST_F(ObjectivesAI, AUnitThatCannotTakeTheNearestBuildingSeeksTheNearestEnemyInstead) {
    MapFile file(11, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 5, 2), file.unitAt("GUARD", "cpu1", 5, 0),
                            file.unitAt("SOLDIER", "player1", 7, 2)};
    file.groups["Buildings"] = {file.buildingAt("City", "player1", 10, 4, "Far")};
    load(file);
    battleState("player1").isPlaying = true;
    EXPECT_EQ(objectiveOf(unitAt(5, 2))->type, ObjectiveType::CAPTURE);
    EXPECT_EQ(objectiveOf(unitAt(5, 0))->type, ObjectiveType::DESTROY);
}
