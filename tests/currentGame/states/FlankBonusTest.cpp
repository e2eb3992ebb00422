// The flank walk before an attack, on a shipped map: which neighbours of the target count, how much,
// and when each is revealed and the strike starts.

#include "../support/BattleTimeline.h"
#include "../support/HeadlessBattleFixture.h"
#include "currentGame/map/HexaCoordinate.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/map/MapUtils.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitPreparingToAttack.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"

using currentGame::states::HeadlessBattle;
using currentGame::ui::events::SfxEvent;
using testsupport::BattleTimeline;

namespace {

// Where a helper stands, relative to the attack.
enum class Spot { OPPOSITE, FAR_A, FAR_B, NEAR_A, NEAR_B };

// The owner decides how a helper counts: player1 is on the attacker's side, tutorialPlayer on the
// target's, and a cpu member on neither.
struct Helper {
    Spot spot;
    const char* owner;
};

// One attack with its surroundings and the expected outcome. The bonus is the sum over all
// neighbours of the target, while reveals counts the cells shown, occupied or not.
struct FlankCase {
    const char* name;
    const char* attackerKind;
    int attackerColumn, attackerRow, targetColumn, targetRow;
    std::vector<Helper> helpers;
    double bonus;
    int reveals;
    double strikeAt; // seconds after the preparation starts
    const char* firstEffect;
    // The map's rim is LIMBO, which no attack reaches: an edge target is set up as the attack
    // selection leaves it instead of by taps.
    bool byTaps = true;
};

// The strike time follows from the reveals as 0.5 + 0.2 for each: 6 neighbours give 1.7, the 4
// that an edge target has give 1.3, and a ranged strike reveals none and starts at 0.5. The ranged
// case keeps an ally behind the target to show that flanks do not count from a distance, and the
// third faction's units add nothing from either spot.
const FlankCase CASES[] = {
    {"AlliesBehindAndOnBothFarSides",
     "SOLDIER",
     4,
     5,
     5,
     5,
     {{Spot::OPPOSITE, "player1"}, {Spot::FAR_A, "player1"}, {Spot::FAR_B, "player1"}},
     0.55,
     6,
     1.7,
     SfxEvent::EVENT_ATTACK_NO_BONUS},
    {"ATargetAllyOnANearSide",
     "SOLDIER",
     4,
     5,
     5,
     5,
     {{Spot::NEAR_A, "tutorialPlayer"}},
     -0.1,
     6,
     1.7,
     SfxEvent::EVENT_ATTACK_NO_BONUS},
    {"AThirdFactionBeside",
     "SOLDIER",
     4,
     5,
     5,
     5,
     {{Spot::NEAR_B, "cpu1"}, {Spot::OPPOSITE, "cpu1"}},
     0,
     6,
     1.7,
     SfxEvent::EVENT_ATTACK_NO_BONUS},
    {"ATargetOnTheEdge", "SOLDIER", 4, 0, 5, 0, {}, 0, 4, 1.3, SfxEvent::EVENT_ATTACK_NO_BONUS, false},
    {"ARangedStrike", "ARCHER", 3, 5, 5, 5, {{Spot::OPPOSITE, "player1"}}, 0, 0, 0.5, nullptr},
};

class FlankBonus : public testsupport::HeadlessBattleFixture,
                   public ::testing::WithParamInterface<FlankCase> {
protected:
    // Neighbour positions come as cubic coordinates, while the battle looks cells up by column and
    // row, so they are converted here.
    graph::Center* cellOf(const currentGame::map::CubicCoordinate& cubic) {
        return battle->cellAt(currentGame::map::HexaCoordinate::fromCubic(cubic).column(),
                              currentGame::map::HexaCoordinate::fromCubic(cubic).row());
    }
};

TEST_P(FlankBonus, CountsTheTargetsNeighboursClockwiseAndStrikesAfterTheirReveals) {
    const auto& c = GetParam();
    using currentGame::map::MapUtils;
    // Something left to deploy, or the defender would be beaten before the units arrive.
    auto& b = open(attack("P2", "tutorialPlayer", {{"SOLDIER", 1}}, {{"PEASANT", 1}}));
    b.script("tutorialPlayer", HeadlessBattle::passive());
    ASSERT_TRUE(b.start());
    graph::Center* from = b.cellAt(c.attackerColumn, c.attackerRow);
    graph::Center* at = b.cellAt(c.targetColumn, c.targetRow);
    // Both pointers are dereferenced by the neighbour calculations below, so coordinates off the
    // map have to stop the test here.
    ASSERT_TRUE(from && at);
    auto* attacker = b.placeUnit("player1", c.attackerKind, from);
    auto* target = b.placeUnit("tutorialPlayer", "PEASANT", at);
    // Both calls return a pair of cells as seen from the attacker, and the A and B spots are the
    // first and second entry of the pair.
    const auto far = MapUtils::getFarAdjacentCoords(*from, *at);
    const auto near = MapUtils::getAdjacentCoords(*from, *at);
    // The chain below has no test for NEAR_B: it is what remains, so a newly added spot would
    // silently land on the second near cell unless it gets a branch.
    for (const auto& h : c.helpers) {
        const currentGame::map::CubicCoordinate spot = h.spot == Spot::OPPOSITE
                                                           ? MapUtils::getOppositeCoord(*from, *at)
                                                       : h.spot == Spot::FAR_A  ? far[0]
                                                       : h.spot == Spot::FAR_B  ? far[1]
                                                       : h.spot == Spot::NEAR_A ? near[0]
                                                                                : near[1];
        ASSERT_TRUE(b.placeUnit(h.owner, "PEASANT", cellOf(spot)));
    }
    // The units act from the player's next turn: the first is selected at its start.
    ASSERT_TRUE(b.runUntil([&] { return b.trigger("EndTurnButton"); }, 5));
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_UnitSelectedToMove"; }, 10));
    // The attacker was placed before the helpers, and it has to be the unit selected, or the taps
    // below would steer one of its allies.
    ASSERT_EQ(b.battle()->get__selectedUnit(), attacker);
    BattleTimeline timeline(b);
    std::size_t before = timeline.size();
    if (c.byTaps) {
        // Tapping the unit's own cell skips the move and goes straight to choosing a target. The
        // log position is then taken again, so the search begins right before the attack.
        ASSERT_TRUE(b.tapCell(from));
        ASSERT_EQ(b.subStateName(), "StateGame_UnitSelectedToAttack");
        before = timeline.size();
        ASSERT_TRUE(b.tapCell(at));
    } else {
        // This repeats by hand what the selection leaves behind: the list of possible targets,
        // then the chosen one. Both must be set before the preparation begins, since it works on
        // the current target.
        attacker->startAttack(std::vector<graph::Center*>{at});
        attacker->endAttack(target);
        b.battle()->setSubState(
            std::make_shared<currentGame::states::substates::stateGame::StateGame_UnitPreparingToAttack>(
                b.battle()));
    }
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_UnitAttacking"; }, 5));
    // Three allies behind and on the far sides add up to 0.55, while one ally of the target on a
    // near side gives -0.1. The tolerance absorbs the rounding of the sum.
    EXPECT_NEAR(attacker->get_turnInfo().closeAttackBonus, c.bonus, 1e-9);
    EXPECT_EQ(attacker->get_currentTarget(), target);
    const std::size_t preparing =
        *timeline.find(HeadlessBattle::SUB_STATE, "StateGame_UnitPreparingToAttack", before);
    std::vector<HeadlessBattle::Record> reveals;
    // A reveal shows up as one of five effects depending on its worth, so all five are gathered in
    // log order to rebuild the walk around the target.
    for (std::size_t i = preparing; i < b.records().size(); ++i) {
        const auto& r = b.records()[i];
        for (const char* type : {SfxEvent::EVENT_ATTACK_BONUS_HIGH, SfxEvent::EVENT_ATTACK_BONUS_MEDIUM,
                                 SfxEvent::EVENT_ATTACK_BONUS_LOW, SfxEvent::EVENT_ATTACK_NO_BONUS,
                                 SfxEvent::EVENT_DEFENSE_BONUS})
            if (r.type == type) reveals.push_back(r);
    }
    // The count must match before the loop indexes the list by the expected number.
    ASSERT_EQ(static_cast<int>(reveals.size()), c.reveals);
    // The first reveal comes after half a second and the others 0.2 apart, so six of them fall at
    // 0.5, 0.7, 0.9, 1.1, 1.3 and 1.5.
    for (int i = 0; i < c.reveals; ++i)
        EXPECT_NEAR(reveals[static_cast<std::size_t>(i)].time - timeline.at(preparing), 0.5 + 0.2 * i, 1e-6);
    // A ranged strike has no effect to compare, and asking an empty list for its front is
    // undefined, so the null keeps it out. In the other cases the walk begins at the attacker's
    // own cell, for example "4,5", which earns no bonus.
    if (c.firstEffect) {
        EXPECT_EQ(reveals.front().type, c.firstEffect);
        EXPECT_EQ(reveals.front().payload,
                  std::to_string(c.attackerColumn) + "," + std::to_string(c.attackerRow));
    }
    // The strike waits one more interval after the last reveal: 1.5 becomes 1.7 with six cells,
    // 1.1 becomes 1.3 with four.
    EXPECT_NEAR(timeline.after(preparing, HeadlessBattle::SUB_STATE, "StateGame_UnitAttacking"), c.strikeAt,
                1e-6);
}

INSTANTIATE_TEST_SUITE_P(Flanks, FlankBonus, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
