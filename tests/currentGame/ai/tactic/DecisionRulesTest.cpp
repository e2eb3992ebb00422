// The pattern every battle decision shares: weighted scores over ordered candidates, the rule
// tables that pick the strategies, the health bands, and the strategy sets a unit gets.

#include "../../support/HexGridFixture.h"
#include "currentGame/ai/tactic/behaviours/UnitBehaviour.h"
#include "currentGame/ai/tactic/behaviours/WeightedStrategies.h"
#include "currentGame/ai/tactic/inference/AttackInferenceEngine.h"
#include "currentGame/ai/tactic/inference/DeployInferenceEngine.h"
#include "currentGame/ai/tactic/inference/MovementInferenceEngine.h"
#include "currentGame/ai/tactic/inference/ObjectivesInferenceEngine.h"
#include "currentGame/tacticBattle/TacticBattleHelper.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"

#include <gtest/gtest.h>

using namespace currentGame;
using ai::tactic::behaviours::UnitBehaviour;
using ai::tactic::behaviours::WeightedStrategies;
using types::UnitHealthStatus;

namespace {

// Candidates are their own scores under one strategy of weight 1.
double itself(double candidate) {
    return candidate;
}
// A second strategy whose result differs from the first, so that a weight applied to the wrong
// strategy changes the sum.
double half(double candidate) {
    return candidate / 2;
}

} // namespace

TEST(WeightedChoiceTest, TheFirstStrictlyBestAboveMinusAThousandIsChosen) {
    struct Case {
        std::vector<double> candidates;
        // An index into the candidates, empty when none beat the starting score. Index 0 is a real
        // choice, as the last case shows.
        std::optional<std::size_t> chosen;
    };
    WeightedStrategies<double> strategies;
    strategies.addStrategy(&itself);
    // In the first case 1 beats the starting -1000, the 3 at index 1 replaces it, and the equal 3
    // at index 2 does not, which gives 1. In the third, -2000 fails and -999.5 passes, which also
    // gives 1.
    for (const auto& [candidates, chosen] : std::vector<Case>{
             {{1, 3, 3, 2}, 1},              // ties go to the first
             {{-1000, -1000}, std::nullopt}, // -1000 never beats the start
             {{-2000, -999.5}, 1},
             {{}, std::nullopt},
             {{0}, 0},
         })
        EXPECT_EQ(strategies.choose(candidates), chosen) << ::testing::PrintToString(candidates);
}

TEST(WeightedChoiceTest, ScoresSumEveryWeightedStrategyInOrder) {
    WeightedStrategies<double> strategies;
    strategies.addStrategy(&itself, 2, "itself");
    strategies.addStrategy(&half, 10, "half");
    // 6 + 15 = 21; with the weights swapped it would be 30 + 3 = 33.
    EXPECT_DOUBLE_EQ(strategies.score(3), 2 * 3 + 10 * 1.5);
    // Weights decide: 4 scores 28, -1 scores -7.
    EXPECT_EQ(strategies.choose({-1, 4, 1}), 1u);
    // Entries keep the order in which they were added, which the strategy set tests below rely on
    // when they compare whole lists.
    ASSERT_EQ(strategies.entries().size(), 2u);
    EXPECT_EQ(strategies.entries()[1].name, "half");
}

// Each upper bound belongs to its band: 3 is still dying and 6.5 still wounded, while a hundredth
// more moves up. Values outside 0 to 10 fall back to dying, so 10.5 lands there and not in
// healthy.
TEST(HealthBandTest, BandsCloseAtThreeAndSixAndAHalf) {
    for (const auto& [health, band] : std::vector<std::pair<double, UnitHealthStatus>>{
             {0, UnitHealthStatus::DYING},
             {0.01, UnitHealthStatus::DYING},
             {3, UnitHealthStatus::DYING},
             {3.01, UnitHealthStatus::WOUNDED},
             {6.5, UnitHealthStatus::WOUNDED},
             {6.51, UnitHealthStatus::HEALTHY},
             {10, UnitHealthStatus::HEALTHY},
             {10.5, UnitHealthStatus::DYING},
             {-1, UnitHealthStatus::DYING},
         })
        EXPECT_EQ(UnitBehaviour::getHealthStatus(health), band) << health;
}

TEST(RuleTablesTest, MovementAttackAndObjectiveRulesCoverInfantryOnly) {
    using ai::tactic::inference::AttackInferenceEngine;
    using ai::tactic::inference::MovementInferenceEngine;
    using ai::tactic::inference::ObjectivesInferenceEngine;
    using types::UnitAttackStrategy;
    using types::UnitMovementStrategy;
    using types::UnitRole;
    // Movement rules are looked up by category, whereas the attack and objective rules below are
    // looked up by role.
    const types::UnitCategory infantry = types::UnitCategory::INFANTRY;
    EXPECT_EQ(MovementInferenceEngine::processRule(infantry, UnitHealthStatus::HEALTHY),
              UnitMovementStrategy::CAPTURE);
    EXPECT_EQ(MovementInferenceEngine::processRule(infantry, UnitHealthStatus::WOUNDED),
              UnitMovementStrategy::CAPTURE);
    EXPECT_EQ(MovementInferenceEngine::processRule(infantry, UnitHealthStatus::DYING),
              UnitMovementStrategy::RETREAT);

    for (auto band : types::enumValues<UnitHealthStatus>()) {
        // Dying is the one band that switches infantry to the safe strategy; wounded units still
        // attack as healthy ones do.
        const auto expected =
            band == UnitHealthStatus::DYING ? UnitAttackStrategy::SAFE : UnitAttackStrategy::NORMAL;
        EXPECT_EQ(AttackInferenceEngine::processRule(UnitRole::INFANTRY, band), expected);
        // No rule for these roles in any band. Their units end up with the three base attack
        // strategies and no fourth, as the HERO and MONSTER rows further down show.
        for (auto role : {UnitRole::HERO, UnitRole::GOD, UnitRole::MONSTER})
            EXPECT_EQ(AttackInferenceEngine::processRule(role, band), std::nullopt);
    }
    // The mission status is an input of the rule but does not change its answer for infantry.
    for (auto status : types::enumValues<types::MissionStatus>()) {
        EXPECT_EQ(ObjectivesInferenceEngine::processRule(UnitRole::INFANTRY, status),
                  types::ObjectiveActionStrategy::CAPTURE_NEAREST);
        EXPECT_EQ(ObjectivesInferenceEngine::processRule(UnitRole::MONSTER, status), std::nullopt);
    }
}

TEST(RuleTablesTest, DeployChancesFallWithCrowdingAndDistanceFromTheCities) {
    using types::DeployProbability;
    using types::DeployZoneOccupationStatus;
    using types::DeployZoneType;
    using P = DeployProbability;
    // Rows EMPTY, UNCROWDED, CROWDED, FULL; columns CITY, CITY_BORDER, BORDER.
    const P table[4][3] = {{P::HIGH, P::HIGH, P::NORMAL},
                           {P::HIGH, P::NORMAL, P::LOW},
                           {P::NORMAL, P::LOW, P::LOW},
                           {P::NONE, P::NONE, P::NONE}};
    // The enum values serve directly as row and column, so the table must follow their declared
    // order. A value added to either enum needs a new row or column, otherwise the lookup would
    // read past the table.
    for (auto crowding : types::enumValues<DeployZoneOccupationStatus>())
        for (auto zone : types::enumValues<DeployZoneType>())
            EXPECT_EQ(ai::tactic::inference::DeployInferenceEngine::processRule(zone, crowding),
                      table[static_cast<int>(crowding)][static_cast<int>(zone)])
                << types::enumName(crowding) << " " << types::enumName(zone);
}

namespace {

using Strategy = std::pair<std::string, double>;

// Reduces a behaviour to its names and weights in order, so one comparison covers which strategies
// it has, how much they count and where they stand. The template serves movement, attack and
// objective behaviours alike.
template <class Behaviour> std::vector<Strategy> strategiesOf(const Behaviour& behaviour) {
    std::vector<Strategy> out;
    for (const auto& e : behaviour.get_strategies().entries())
        out.emplace_back(e.name, e.weight);
    return out;
}

} // namespace

TEST(UnitStrategySetsTest, EachRoleAndBandGetsItsStrategiesAndWeights) {
    const std::vector<Strategy> capture = {{"bestTerrain", 1},
                                           {"nearestToObjective", 2},
                                           {"capture", 2},
                                           {"approximateNearestEnemyOrNeutralBuilding", 1}};
    const std::vector<Strategy> retreat = {{"bestTerrain", 1},
                                           {"nearestToObjective", 2},
                                           {"healing", 4},
                                           {"approximateNearestFriendlyBuilding", 2}};
    const std::vector<Strategy> base = {
        {"isDestroyableObjective", 1}, {"uncoveredByTerrain", 1}, {"weakerAgainstMe", 1}};
    // Works on a copy of the base list and puts the extra strategy last, the place where the
    // behaviour is expected to add the one its rule selects.
    auto with = [&](Strategy extra) {
        auto out = base;
        out.push_back(extra);
        return out;
    };
    struct Case {
        const char* role;
        double health;
        std::vector<Strategy> movement, attack;
    };
    // A model without a map is enough, because the test reads the strategy lists and scores
    // nothing.
    tacticBattle::TacticBattleModel model;
    for (const auto& c : std::vector<Case>{
             {"INFANTRY", 10, capture, with({"mostInjured", 1})},
             {"INFANTRY", 5, capture, with({"mostInjured", 1})},
             {"INFANTRY", 2, retreat, with({"safeAttack", 10})},
             {"HERO", 10, capture, base},
             {"MONSTER", 2, retreat, base},
         }) {
        auto row = testsupport::HexGrid::unitRow("U");
        // Only the role changes. Movement goes by category and health, so the MONSTER at 2 gets
        // the same retreat set as the INFANTRY at 2.
        row["ROLE"] = c.role;
        mapElements::units::Unit unit(row);
        // A new unit has health 10, so the difference sets the wanted value: 5 - 10 heals by -5
        // and leaves 5. It must come before the behaviour is built, which reads the band once.
        unit.heal(c.health - 10);
        UnitBehaviour behaviour(unit, model, types::MissionStatus::STARTING);
        EXPECT_EQ(strategiesOf(behaviour.get_movementBehaviour()), c.movement) << c.role << " " << c.health;
        EXPECT_EQ(strategiesOf(behaviour.get_attackBehaviour()), c.attack) << c.role << " " << c.health;
        // The MONSTER gets this strategy too, although the objective table has no rule for its
        // role.
        EXPECT_EQ(strategiesOf(behaviour.get_objectiveBehaviour()),
                  (std::vector<Strategy>{{"nearestCapture", 1}}));
    }
    // The helper holds static state and these plain tests have no fixture to clear it, so it is
    // reset by hand before the next test.
    tacticBattle::TacticBattleHelper::reset();
}

TEST(UnitStrategySetsTest, TheBandIsFixedWhenTheTurnsBehaviourIsBuilt) {
    tacticBattle::TacticBattleModel model;
    mapElements::units::Unit unit(testsupport::HexGrid::unitRow("U"));
    UnitBehaviour behaviour(unit, model, types::MissionStatus::WINNING);
    // Health drops from 10 to 2, which would be the dying band if it were read again.
    unit.heal(-8); // a counterattack later in the turn
    EXPECT_EQ(behaviour.get_healthStatus(), UnitHealthStatus::HEALTHY);
    // The attack set stays as built as well: its last entry would be safeAttack for a dying unit.
    EXPECT_EQ(behaviour.get_attackBehaviour().get_strategies().entries().back().name, "mostInjured");
    // A behaviour built after the wound sees the new band, so the old one is kept by the object
    // and not by the unit.
    EXPECT_EQ(UnitBehaviour(unit, model, types::MissionStatus::WINNING).get_healthStatus(),
              UnitHealthStatus::DYING);
    tacticBattle::TacticBattleHelper::reset();
}
