// Whom a computer unit attacks: its target scores and the choice, not attacking included.

#include "../../support/AIBattleFixture.h"
#include "currentGame/ai/tactic/behaviours/UnitBehaviour.h"
#include "currentGame/ai/tactic/behaviours/attack/AttackStrategies.h"
#include "currentGame/tacticBattle/objectives/ObjectiveFactory.h"

#include <gtest/gtest.h>

using namespace currentGame;
using ai::tactic::behaviours::UnitBehaviour;
using ai::tactic::behaviours::attack::AttackStrategies;
using tacticBattle::objectives::ObjectiveFactory;
using tacticBattle::objectives::ObjectiveType;
using testsupport::MapFile;

namespace {

// Each test loads a small map, wounds or equips a unit, and asks which enemy it would strike. The
// choice reads ranges stored on the units, so a range has to be stored before it is consulted. Not
// attacking is a candidate too, written as a null target, and it is scored by the same strategies
// as the real ones.
class AttackAI : public testsupport::AIBattleFixture {
protected:
    // The behaviour is built anew on each call because it fixes the health band on construction;
    // wounds dealt before the call therefore count. A null result means the unit prefers not to
    // attack.
    Unit* targetOf(Unit& unit) {
        storeAttackRange(unit);
        return UnitBehaviour(unit, *model, types::MissionStatus::STARTING).chooseTarget();
    }
};

} // namespace

TEST_F(AttackAI, AHealthyUnitAttacksEvenACoveredTargetAndTakesTheFirstOfEqualOnes) {
    MapFile file(9, 9);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 4, 4), file.unitAt("SOLDIER", "player1", 5, 4),
                            file.unitAt("SOLDIER", "cpu1", 1, 1), file.unitAt("SOLDIER", "player1", 2, 1),
                            file.unitAt("SOLDIER", "player1", 0, 1)};
    // The cover goes under the target, not the attacker, and lowers the target's score.
    file.set("Terrain", 5, 4, MapFile::MOUNTAIN);
    load(file);
    Unit& attacker = unitAt(4, 4);
    EXPECT_EQ(targetOf(attacker), &unitAt(5, 4));
    UnitBehaviour behaviour(attacker, *model, types::MissionStatus::STARTING);
    const auto& scores = behaviour.get_attackBehaviour().get_strategies();
    // Mountain cover leaves 1 - 0.5 and an unhurt target adds 0.1, so the sum is at least 0.6. It
    // is a lower bound because the kinds table may add to it. Anything above the 0 of a null
    // target means an attack.
    EXPECT_GE(scores.score(attacker, &unitAt(5, 4)), 1 - 0.5 + 0.1);
    EXPECT_EQ(scores.score(attacker, nullptr), 0);

    // Two alike targets: the one met first in the attack range.
    Unit& between = unitAt(1, 1);
    storeAttackRange(between);
    const auto targets = between.getPossibleTargets();
    // Stops here unless both neighbours are in range, since front() below needs a filled list and
    // a tie needs two.
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targetOf(between), targets.front());
}

TEST_F(AttackAI, ADyingUnitOnlyStrikesWhatCannotStrikeBack) {
    struct Case {
        const char* target;
        bool targetRangeStored;
        bool attacks;
    };
    for (const auto& c : std::vector<Case>{
             {"SOLDIER", true, false}, // next door and its range reaches back
             {"ARCHER", true, true},   // strikes only two cells away
             {"SOLDIER", false, true}, // has not looked for targets: nothing stored to strike back from
         }) {
        MapFile file(5, 5);
        file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 2, 2), file.unitAt(c.target, "player1", 3, 2)};
        dropMap();
        load(file);
        Unit& dying = unitAt(2, 2);
        // A negative heal wounds: 10 - 8 leaves 2, inside the dying band that ends at 3.
        dying.heal(-8);
        // targetOf stores the attacker's range alone. Whether the target can strike back is read
        // from the target's own stored range, so it must be stored separately.
        if (c.targetRangeStored) storeAttackRange(unitAt(3, 2));
        EXPECT_EQ(targetOf(dying), c.attacks ? &unitAt(3, 2) : nullptr)
            << c.target << " " << c.targetRangeStored;
        // At weight 10 this gives not attacking 10 points, which a target able to strike back
        // would have to make up from strategies of weight 1.
        EXPECT_EQ(AttackStrategies::safeAttack(dying, nullptr), 1);
    }
}

TEST_F(AttackAI, AnObjectiveTargetCountsOnlyForAUnitWithAnObjectiveOfItsOwn) {
    MapFile file(9, 9);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 4, 4), file.unitAt("SOLDIER", "player1", 5, 4),
                            file.unitAt("SOLDIER", "player1", 3, 4)};
    // Indices follow the list above: 1 is the soldier on (5, 4), 2 the one on (3, 4). The names
    // must be set, as they are dereferenced below.
    file.groups["Units"][1].properties = {{"objectiveName", "Other"}};
    file.groups["Units"][2].properties = {{"objectiveName", "Wanted"}};
    file.groups["Buildings"] = {file.buildingAt("City", "neutral", 8, 8, "Keep")};
    load(file);
    Unit& u = unitAt(4, 4);
    Unit& wanted = unitAt(3, 4);
    Unit& other = unitAt(5, 4);
    auto& factory = ObjectiveFactory::get_instance();
    battleState("cpu1").addObjective(
        factory.buildObjective(0, ObjectiveType::DESTROY, *wanted.objectiveName, -1));

    // The member already wants this target destroyed, yet it scores 0 while the unit has no
    // objective itself.
    EXPECT_EQ(AttackStrategies::isDestroyableObjective(u, &wanted), 0);
    u.set_iaObjective(factory.buildObjective(0, ObjectiveType::CAPTURE, "Keep", -1));
    EXPECT_EQ(AttackStrategies::isDestroyableObjective(u, &wanted), 1); // the member's open objective
    EXPECT_EQ(AttackStrategies::isDestroyableObjective(u, &other), 0);
    u.set_iaObjective(factory.buildObjective(0, ObjectiveType::DESTROY, *other.objectiveName, -1));
    EXPECT_EQ(AttackStrategies::isDestroyableObjective(u, &other), 1); // its own
    EXPECT_EQ(AttackStrategies::isDestroyableObjective(u, nullptr), 0);
    // With an objective of its own the unit prefers the member's wanted target to the one met first.
    storeAttackRange(u);
    // The unwanted target comes first, so a tie would go to it; choosing the other one below can
    // then come only from the objective's point.
    ASSERT_EQ(u.getPossibleTargets().front(), &other);
    // Replaces the DESTROY objective, which would give the first target a point as well.
    u.set_iaObjective(factory.buildObjective(0, ObjectiveType::CAPTURE, "Keep", -1));
    EXPECT_EQ(UnitBehaviour(u, *model, types::MissionStatus::STARTING).chooseTarget(), &wanted);
    u.set_iaObjective(nullptr);
    EXPECT_EQ(UnitBehaviour(u, *model, types::MissionStatus::STARTING).chooseTarget(), &other);
}

TEST_F(AttackAI, TargetScoresReadTerrainWoundsAndTheKindsTable) {
    MapFile file(5, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 2, 2), file.unitAt("SOLDIER", "player1", 3, 2)};
    file.set("Terrain", 3, 2, MapFile::HILL);
    load(file);
    Unit& u = unitAt(2, 2);
    Unit& t = unitAt(3, 2);
    // Health falls from 10 to 6, so the injury score is 1 - 0.6 + 0.1 = 0.5, against 0.1 for an
    // unhurt target.
    t.heal(-4);
    EXPECT_DOUBLE_EQ(AttackStrategies::uncoveredByTerrain(u, &t), 1 - 0.25);
    EXPECT_DOUBLE_EQ(AttackStrategies::mostInjured(u, &t), 1 - 0.6 + 0.1);
    // The kinds table: what the attacker crushes scores 1, what barely scratches it nothing.
    const auto brute = mapElements::units::UnitFactory::get_instance().createUnitById("BRUTE");
    const auto peon = mapElements::units::UnitFactory::get_instance().createUnitById("PEON");
    // Checks the configured kinds first, so that a changed table fails here and not in the scores
    // that depend on it.
    ASSERT_TRUE(config::UnitsConfig::get_instance().isVeryWeakAgainst("PEON", "BRUTE"));
    EXPECT_EQ(AttackStrategies::weakerAgainstMe(*brute, peon.get()), 1);
    EXPECT_EQ(AttackStrategies::weakerAgainstMe(*peon, brute.get()), 0);
    // safeAttack is left out of this list because it scores a null target 1, not 0.
    for (auto* score : {&AttackStrategies::uncoveredByTerrain, &AttackStrategies::mostInjured,
                        &AttackStrategies::weakerAgainstMe, &AttackStrategies::isDestroyableObjective})
        EXPECT_EQ(score(u, nullptr), 0);
}
