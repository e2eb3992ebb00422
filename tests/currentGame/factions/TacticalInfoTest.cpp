/*
 * Checks the state a faction member keeps during a battle, and the helpers that judge and simulate
 * battles. The tests change one member's state by deploying, losing and killing units, holding
 * buildings and adding objectives, and then read the totals derived from them. Mission status is
 * tested twice, with efficiencies passed in and with those computed from an installed description
 * of the running battle. Units, buildings and that description are handed over as plain pointers,
 * so the test has to keep them alive while they are in use.
 */
#include "../support/CampaignFixture.h"

#include "../UnitTableFixture.h"
#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/tacticBattle/TacticBattleFacts.h"
#include "currentGame/tacticBattle/objectives/Objective.h"
#include "platform/Trace.h"

#include <cmath>
#include <memory>

using namespace currentGame;
using factions::StrategicInfoUtils;
using factions::TacticalInfoUtils;
using mapElements::units::Unit;
using types::MissionStatus;

namespace {

class TacticalInfoTest : public testsupport::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        // SOLDIER deals 2 x 4 - 3 = 5 to a SOLDIER; ARCHER deals 2 x 9 - 3 = 15; a TOWER deals nothing.
        buildMembersWithUnits({
            {.id = "SOLDIER", .soft = 4, .defence = 3},
            {.id = "ARCHER", .soft = 9, .defence = 3},
            {.id = "TOWER", .soft = 0, .defence = 20},
        });
    }
    void TearDown() override {
        // The mission status test installs a pointer to one of its local objects. It is cleared
        // here so that a later test cannot reach that object after its test has ended.
        tacticBattle::TacticBattleFacts::install(nullptr);
        CampaignFixture::TearDown();
    }
    // The battle state takes plain pointers, so callers must hold on to the returned shared
    // pointer for as long as the unit is in play.
    std::shared_ptr<Unit> unit(const std::string& kind) {
        return mapElements::units::UnitFactory::get_instance().createUnitById(kind);
    }
    factions::TacticalInfo& battle() { return *human->tacticalInfo; }
};

// An objective whose outcome is set by hand through two independent flags. It can therefore be
// failed and completed at once, a combination the objectives test needs.
struct Objective : tacticBattle::objectives::Objective {
    Objective()
        : tacticBattle::objectives::Objective(0, tacticBattle::objectives::ObjectiveType::DESTROY, 0) {}
    bool failed = false, completed = false;
    bool isFailed() const override { return failed; }
    bool isCompleted() const override { return completed; }
};

// With no objectives both questions are answered as for an empty set: none has failed, and all
// count as completed. Code that asks for completion alone would see a battle without objectives as
// done.
TEST_F(TacticalInfoTest, AFreshBattleStateHasNothingToDeployAndNothingFailed) {
    EXPECT_EQ(battle().get_unitsLeft(), 0);
    EXPECT_FALSE(battle().get_canDeployUnits());
    EXPECT_FALSE(battle().hasFailedAnyObjective());
    EXPECT_TRUE(battle().hasCompletedAllObjectives());
    EXPECT_FALSE(battle().isPlaying);
    // The director follows the AI kind of the row.
    EXPECT_NE(dynamic_cast<ai::tactic::BaseAIDirector*>(battle().aiDirector.get()), nullptr);
    factions::TacticalInfo none(human, false, "");
    EXPECT_EQ(none.aiDirector, nullptr);
}

TEST_F(TacticalInfoTest, DeployingAndWithdrawingMoveUnitsAndPoints) {
    auto soldier = unit("SOLDIER");
    battle().deployableUnits["SOLDIER"] = 1;
    // There is one point more than there are soldiers. After the deployment a point is left but no
    // unit, and that is enough to make deploying impossible.
    battle().deployPoints = 2;
    EXPECT_TRUE(battle().get_canDeployUnits());
    battle().deployUnit(soldier.get());
    EXPECT_TRUE(soldier->deployed && soldier->canWithdraw);
    // A kind whose count reaches 0 loses its entry instead of staying at 0. Withdrawing the
    // soldier therefore has to create the entry again, together with returning the point.
    EXPECT_TRUE(battle().deployableUnits.empty());
    EXPECT_EQ(battle().deployPoints, 1);
    EXPECT_FALSE(battle().get_canDeployUnits());
    battle().withdrawUnit(soldier.get());
    EXPECT_EQ(battle().deployableUnits.at("SOLDIER"), 1);
    EXPECT_EQ(battle().deployPoints, 2);
    EXPECT_EQ(battle().get_unitsLeft(), 0);
    // A kind without entry still spends a point; points are not kept from going below 0.
    auto archer = unit("ARCHER");
    battle().deployPoints = 0;
    battle().deployUnit(archer.get());
    EXPECT_EQ(battle().deployPoints, -1);
    EXPECT_FALSE(battle().get_canDeployUnits());
    battle().destroyUnit(archer.get(), true);
    battle().destroyUnit(archer.get(), true); // not among the units any more: nothing
    EXPECT_EQ(battle().get_lostUnits().size(), 1u);
    EXPECT_EQ(battle().get_deployedUnits().size(), 1u); // still counts as deployed
}

TEST_F(TacticalInfoTest, ObjectivesDecideFailureAndCompletion) {
    auto ownedA = std::make_unique<Objective>(), ownedB = std::make_unique<Objective>();
    // The references are taken before ownership moves into the battle state. Moving a unique_ptr
    // leaves the object where it is, so the flags can still be switched from here.
    Objective &a = *ownedA, &b = *ownedB;
    battle().addObjective(std::move(ownedA));
    battle().addObjective(std::move(ownedB));
    EXPECT_EQ(a.owner, "human");
    a.completed = b.completed = true;
    EXPECT_TRUE(battle().hasCompletedAllObjectives());
    // Objective b is now both completed and failed, and failure wins: the set no longer counts as
    // completed.
    b.failed = true;
    EXPECT_TRUE(battle().hasFailedAnyObjective());
    EXPECT_FALSE(battle().hasCompletedAllObjectives());
}

TEST_F(TacticalInfoTest, BattleEfficiencyAddsBuildingsLossesAndKills) {
    mapElements::buildings::Building castle(mapElements::buildings::attributes::BuildingType::CITY,
                                            std::nullopt, std::nullopt);
    battle().addBuilding(&castle);
    // The same building is added twice on purpose. It counts once, which gives 1 / 4 = 0.25 in the
    // sum below and lets a single removal empty the list.
    battle().addBuilding(&castle);
    std::vector<std::shared_ptr<Unit>> units;
    for (int i = 0; i < 3; ++i) {
        units.push_back(unit("SOLDIER"));
        battle().deployUnit(units.back().get());
    }
    battle().destroyUnit(units[0].get(), true);
    auto enemy1 = unit("SOLDIER"), enemy2 = unit("SOLDIER");
    battle().awardKill(enemy1.get());
    battle().awardKill(enemy2.get());
    // 1 of 4 buildings, 3 deployed, 1 lost, 2 kills.
    EXPECT_DOUBLE_EQ(battle().getBattleEfficiency(4), 0.25 + 0.2 + 0.5);
    // Holding none of zero buildings gives NaN, not 0. The status helper has to cope with such
    // values, which the NaN case of the next test covers.
    EXPECT_TRUE(std::isnan(factions::TacticalInfo(human, false, "").getBattleEfficiency(0)));
    battle().removeBuilding(&castle);
    EXPECT_TRUE(battle().get_buildings().empty());
}

TEST_F(TacticalInfoTest, MissionStatusWeighsEnemiesOnlyAndBreaksTiesTowardsLosing) {
    // A second enemy is needed for mixed results, because a tie between wins, draws and losses
    // cannot arise against one opponent.
    factions::FactionsManager::get_instance().addMemberToFaction(
        std::make_unique<factions::FactionMember>(testsupport::memberRow("cpuC", "TRUE", "red"), "MAIN"),
        "red");
    const struct {
        int turn;
        std::vector<double> enemies; // efficiencies of cpuB, cpuC
        MissionStatus status;
    } cases[] = {
        {3, {9, 9}, MissionStatus::STARTING},
        {4, {0.5, 0.6}, MissionStatus::WINNING},
        {4, {0.5, 0.9}, MissionStatus::DRAW},   // one win, one draw: the tie goes to DRAW
        {4, {2.5, 0.5}, MissionStatus::LOSING}, // one loss, one win
        {4, {0.8, 0.8}, MissionStatus::DRAW},   // a difference of exactly 0.7 is a draw
        {4, {std::nan(""), std::nan("")}, MissionStatus::DRAW},
    };
    for (const auto& c : cases) {
        // The status compares 1.5 with each enemy: 1.5 - 0.5 = 1.0 is a win, 1.5 - 0.9 = 0.6 a
        // draw, 1.5 - 2.5 = -1.0 a loss. The ally cpuA stands at -10, so counting it by mistake
        // would add a win and turn the tied cases into WINNING. NaN fails both comparisons and so
        // ends as a draw.
        TacticalInfoUtils::Efficiencies e{
            {"human", 1.5}, {"cpuA", -10}, {"cpuB", c.enemies[0]}, {"cpuC", c.enemies[1]}};
        EXPECT_EQ(TacticalInfoUtils::getMissionStatus("human", e, c.turn), c.status)
            << c.turn << " " << c.enemies[0] << " " << c.enemies[1];
    }
    // Without any enemy in the battle: LOSING once the opening rounds are over.
    EXPECT_EQ(TacticalInfoUtils::getMissionStatus("human", {{"human", 3}, {"cpuA", 0}}, 4),
              MissionStatus::LOSING);
}

TEST_F(TacticalInfoTest, MissionStatusAsksTheBattleBeingPlayed) {
    struct Facts : tacticBattle::TacticBattleFacts {
        int turn = 5;
        std::vector<factions::FactionMember*> members;
        int currentTurn() const override { return turn; }
        std::vector<factions::FactionMember*> playingMembers() const override { return members; }
        int buildingsCount() const override { return 2; }
    } facts;
    // Just these two take part, so the efficiencies hold two entries although the fixture also
    // built cpuA. The object must outlive its installation, as the pointer is all that is handed
    // over.
    facts.members = {human, cpuB};
    tacticBattle::TacticBattleFacts::install(&facts);
    mapElements::buildings::Building castle(mapElements::buildings::attributes::BuildingType::CITY,
                                            std::nullopt, std::nullopt);
    battle().addBuilding(&castle); // 1 of 2 buildings against cpuB's none: 0.5 ahead, a draw
    EXPECT_EQ(TacticalInfoUtils::getBattleEfficiencies().size(), 2u);
    // Passing no efficiencies makes the helper compute them from the installed facts, and the turn
    // comes from there too. Turn 5 is past the opening rounds, so the result is not STARTING.
    EXPECT_EQ(TacticalInfoUtils::getMissionStatus("human", std::nullopt), MissionStatus::DRAW);
    auto kill = unit("SOLDIER");
    battle().awardKill(kill.get()); // + 0.5
    // The lead is now 0.5 + 0.5 = 1.0, above the 0.7 that still counts as a draw.
    EXPECT_EQ(TacticalInfoUtils::getMissionStatus("human", std::nullopt), MissionStatus::WINNING);
}

TEST_F(TacticalInfoTest, DeployableUnitsComeFromTheStockWhichStaysWhole) {
    human->strategicInfo->reset();
    for (int i = 0; i < 3; ++i)
        human->strategicInfo->idleEngine->forceProductCreation("SOLDIER");
    // An entry set beforehand must survive: the helper fills in the soldiers from the stock and
    // does not clear the map first.
    battle().deployableUnits["ARCHER"] = 7;
    TacticalInfoUtils::initializeDeployableUnits(*human);
    EXPECT_EQ(battle().deployableUnits.at("SOLDIER"), 3);
    EXPECT_EQ(battle().deployableUnits.at("ARCHER"), 7);
    // The stock is copied, not moved, so the three soldiers remain in the economy while they are
    // also available to the battle.
    EXPECT_EQ(human->strategicInfo->getResourceCount("SOLDIER"), 3);
    // The rebels' fixed army names a catalogue this scenario lacks: skipped, traced, nothing breaks.
    auto& rebels = *factions::FactionsManager::get_instance().addMemberToFaction(
        std::make_unique<factions::FactionMember>(
            testsupport::memberRow("rebels", "TRUE", "red", "SOLDIER:1"), "MAIN"),
        "red");
    rebels.strategicInfo->reset();
    platform::TraceCapture traces;
    TacticalInfoUtils::initializeDeployableUnits(rebels);
    EXPECT_TRUE(traces.contains("rebels: no factory BARRACKS"));
    // The missing factory does not end the set-up early: the one kind in the rebels' starting
    // army, SOLDIER, still becomes deployable.
    EXPECT_EQ(rebels.tacticalInfo->deployableUnits.size(), 1u);
}

// The score rises by one for a duel won by the first side and falls by one for a duel it loses,
// while a tie adds nothing. An empty side gives -1 whichever side it is. In the last case the
// towers cannot hurt each other and count 0, then the archer beats the soldier for a total of 1.
TEST_F(TacticalInfoTest, SimulatedBattlesDuelUnitQueues) {
    const struct {
        std::vector<std::string> a, b;
        int score;
    } cases[] = {
        {{}, {"SOLDIER"}, -1},
        {{"SOLDIER"}, {}, -1},
        {{"ARCHER"}, {"SOLDIER"}, 1},
        {{"SOLDIER"}, {"ARCHER"}, -1},
        {{"SOLDIER"}, {"SOLDIER"}, 0},
        // B's archer beats both soldiers, then ties with A's archer.
        {{"SOLDIER", "SOLDIER", "ARCHER"}, {"ARCHER"}, -2},
        {{"TOWER", "ARCHER"}, {"TOWER", "SOLDIER"}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrategicInfoUtils::simulateBattleBetween(c.a, c.b, 1, 1), c.score)
            << c.a.size() << c.b.size();
    // The attacker's bonuses lift its side only: with no attack bonus a soldier no longer matches one.
    EXPECT_EQ(StrategicInfoUtils::simulateBattleBetween({"SOLDIER"}, {"SOLDIER"}, 0, 1), -1);
}

// The bonus climbs in steps of a quarter: 0.24 still gives -0.5, 0.25 gives -0.25, and from 1
// upwards it stays at 0.5, as the value 3 shows. NaN lands on the top step too.
TEST_F(TacticalInfoTest, OrganisationGivesABattleBonus) {
    const std::pair<double, double> cases[] = {{0, -0.5}, {0.24, -0.5},       {0.25, -0.25},
                                               {0.5, 0},  {0.75, 0.25},       {1, 0.5},
                                               {3, 0.5},  {std::nan(""), 0.5}};
    for (auto [progress, bonus] : cases)
        EXPECT_DOUBLE_EQ(StrategicInfoUtils::getBattleBonus(progress), bonus) << progress;
}

} // namespace
