// The battle's sub-states on the hand-driven clock, on shipped maps: the turn prologue's heals, the
// first turn's tour into deploy mode, a walk along a path, and the deploy round trip.

#include "../support/BattleTimeline.h"
#include "../support/HeadlessBattleFixture.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToMove.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"

#include <cmath>

using currentGame::states::HeadlessBattle;
using testsupport::BattleTimeline;

namespace {

// Record type of a sub-state change, whose payload is the name of the sub-state; the timeline
// lookups below search by that pair.
constexpr const char* SUB = HeadlessBattle::SUB_STATE;

class BattleSubStates : public testsupport::HeadlessBattleFixture {
protected:
    // player1 against a passive tutorialPlayer on P2; the player holds P2 when it defends.
    HeadlessBattle& fight(bool playerDefends, HeadlessBattle::Army army = {{"SOLDIER", 3}}) {
        // Swapping the two sides keeps the armies the same, so a test picks just who defends. By
        // default player1 has 3 soldiers against a single peasant.
        HeadlessBattle::Setup setup;
        setup.province = "P2";
        setup.attackers = {playerDefends ? "tutorialPlayer" : "player1"};
        setup.defenders = {playerDefends ? "player1" : "tutorialPlayer"};
        if (playerDefends) setup.owners = {{"P2", "player1"}};
        setup.armies["player1"] = army;
        setup.armies["tutorialPlayer"] = {{"PEASANT", 1}};
        auto& b = open(setup);
        b.script("tutorialPlayer", HeadlessBattle::passive());
        // This has to be EXPECT and not ASSERT: a fatal assertion returns without a value, which a
        // function returning a reference does not allow.
        EXPECT_TRUE(b.start());
        return b;
    }
    // Returns the first cell in map order that belongs to the zone and has no unit, no building
    // and no LIMBO terrain, or null if none is left. As a deployed unit fills its cell, calling it
    // again after a deploy gives another cell.
    static graph::Center* freeCellOfZone(HeadlessBattle& b, const std::string& zone) {
        for (auto* cell : b.battle()->get_levelMap()->get_map()->centers)
            if (cell->deployZone == zone && !cell->content && !cell->building &&
                cell->terrainType != currentGame::mapElements::terrains::TerrainType::LIMBO)
                return cell;
        return nullptr;
    }
    // Out of deploy mode, end the turn; the passive opponent hands it back.
    static void endFirstTurn(HeadlessBattle& b) {
        // The button toggles, so this press leaves deploy mode. A failed assertion in here returns
        // from the helper alone, and the calling test runs on with the failure recorded.
        ASSERT_TRUE(b.trigger("DeployModeButton"));
        b.frame();
        b.runFor(1.5); // the button panel slides in
        ASSERT_TRUE(b.trigger("EndTurnButton"));
        b.frame();
    }
};

// One run of the prologue: how many of the two deployed units stand on a building that heals.
struct PrologueCase {
    const char* name;
    int healingBuildings;
};

class TurnPrologue : public BattleSubStates, public ::testing::WithParamInterface<PrologueCase> {};

// Heals are paced from the moment the pre-start sub-state is entered: one per half second, then
// one more half second before the turn starts. The test damages two units on turn 1, ends the turn
// and reads the times of turn 2 from the log.
TEST_P(TurnPrologue, HealsEachDamagedUnitOnAHealingBuildingHalfASecondApartThenStartsTheTurn) {
    const int healing = GetParam().healingBuildings;
    auto& b = fight(true);
    auto& me = *b.member("player1");
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_DeployMode"; }, 5));
    // Entering deploy mode can leave timers of the opening tour running, so they are drained
    // before the test changes the battle by hand.
    b.runUntil([&] { return b.battle()->pendingTimers() == 0; }, 5);
    // Both map buildings become the player's; units stand on as many of them as the case heals.
    std::vector<currentGame::mapElements::buildings::Building*> buildings;
    // Ownership is kept in two places, on the building and in the member's tactical info, and both
    // are set so that they agree.
    for (const auto& building : b.battle()->get_tacticBattleModel()->get_allBuildings()) {
        building->set_owner(std::string("player1"));
        me.tacticalInfo->addBuilding(building.get());
        buildings.push_back(building.get());
    }
    // The loop below indexes the first two buildings, so any other number has to stop the test
    // here.
    ASSERT_EQ(buildings.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // With 2 healing buildings both units go onto them; with 0 both go to free cells of P2,
        // which by their choice carry no building.
        graph::Center* cell = i < healing ? buildings[static_cast<std::size_t>(i)]->get_positionNode()
                                          : freeCellOfZone(b, "P2");
        ASSERT_TRUE(b.deployOn(cell));
    }
    // A negative heal takes 4 health from each unit, so there is something to restore and a unit
    // that misses its heal can be told apart.
    for (auto* unit : me.tacticalInfo->get_units())
        unit->heal(-4);
    endFirstTurn(b);
    BattleTimeline timeline(b);
    ASSERT_TRUE(
        b.runUntil([&] { return b.saw(currentGame::ui::events::GameUIEvent::SHOW_TURN_MESSAGE, "2"); }));
    // The last banner is the one for turn 2. Its index is the anchor that keeps the prologue of
    // turn 1 out of the searches that follow.
    const std::size_t banner = *timeline.last(currentGame::ui::events::GameUIEvent::SHOW_TURN_MESSAGE);
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_UnitSelectedToMove"; }, 5));
    const std::size_t prologue = *timeline.find(SUB, "StateGame_PreStartTurn", banner);
    std::vector<double> heals;
    // Times are taken relative to the entry into the prologue, so the length of the opponent's
    // turn has no influence.
    for (double t : timeline.timesOf(currentGame::ui::events::SfxEvent::EVENT_HEAL_UNIT, prologue))
        heals.push_back(t - timeline.at(prologue));
    // Two buildings give 0.5 and 1.0; none gives an empty list, which also proves that no heal was
    // sent.
    std::vector<double> expected;
    for (int i = 1; i <= healing; ++i)
        expected.push_back(0.5 * i);
    ASSERT_EQ(heals.size(), expected.size());
    for (std::size_t i = 0; i < heals.size(); ++i)
        EXPECT_NEAR(heals[i], expected[i], 1e-6);
    // The closing half second is there without any heal too: 0.5 for no building, 1.5 for two.
    EXPECT_NEAR(timeline.after(prologue, SUB, "StateGame_StartTurn"), 0.5 * (healing + 1), 1e-6);
    // A health of 8 marks a unit that got its heal. Comparing the count with the case also shows
    // that units standing off the buildings stay damaged.
    int healed = 0;
    for (auto* unit : me.tacticalInfo->get_units())
        healed += unit->get_health() == 8 ? 1 : 0;
    EXPECT_EQ(healed, healing);
}

INSTANTIATE_TEST_SUITE_P(Buildings, TurnPrologue,
                         ::testing::Values(PrologueCase{"NoHealingBuilding", 0},
                                           PrologueCase{"TwoHealingBuildings", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// One opening tour: which neighbouring provinces the player owns decides how many deploy zones are
// shown, and so when the buttons return.
struct TourCase {
    const char* name;
    std::vector<std::string> ownedNeighbours; // provinces of mapP5's zones the player holds
    double buttonsBack;                       // seconds after the turn start
};

class FirstTurnTour : public testsupport::HeadlessBattleFixture,
                      public ::testing::WithParamInterface<TourCase> {};

// The log is read after the whole tour has run. Positions in it prove the order of events, and
// their times prove the pacing.
TEST_P(FirstTurnTour, VisitsTheObjectiveThenEntersDeployModeAndTheZonesAndGivesTheButtonsBack) {
    const auto& c = GetParam();
    HeadlessBattle::Setup setup;
    setup.province = "P5";
    setup.attackers = {"player1"};
    setup.defenders = {"cpu2"};
    for (const auto& p : c.ownedNeighbours)
        setup.owners.emplace_back(p, "player1");
    setup.armies["player1"] = {{"SOLDIER", 2}};
    auto& b = open(setup);
    b.script("cpu2", HeadlessBattle::passive());
    ASSERT_TRUE(b.start());
    // No timer is pending before the tour has begun either, so the clock must also have passed 1
    // second for the wait to mean that the tour is over.
    ASSERT_TRUE(b.runUntil([&] { return b.battle()->pendingTimers() == 0 && b.now() > 1; }, 10));
    BattleTimeline timeline(b);
    using currentGame::ui::events::GameUIEvent;
    const std::size_t start = *timeline.find(SUB, "StateGame_StartTurn");
    const std::size_t deploy = *timeline.find(SUB, "StateGame_DeployMode");
    EXPECT_NEAR(timeline.at(deploy) - timeline.at(start), 1.4, 1e-6); // one objective stop first
    // Deploy mode turns the buttons off and five back on; the tour's own switch-off follows.
    const std::size_t off = *timeline.last(GameUIEvent::DEACTIVATE_ALL_BUTTONS);
    const std::size_t on = *timeline.last(GameUIEvent::ACTIVATE_ALL_BUTTONS);
    // Log positions are compared here and not times. With no zone to show, deploy mode and the
    // return of the buttons both fall at 1.4 seconds, and only the order in the log separates
    // them.
    EXPECT_GT(off, deploy);
    EXPECT_GT(on, off);
    // With P2 and P4 owned the buttons return at 2.1, that is 0.7 seconds after deploy mode began;
    // with nothing owned there is no delay at all.
    EXPECT_NEAR(timeline.at(on) - timeline.at(start), c.buttonsBack, 1e-6);
    // Running on past the tour would expose a late timer that switches the buttons off again or
    // leaves deploy mode.
    b.runFor(1.5);
    EXPECT_EQ(b.subStateName(), "StateGame_DeployMode");
    EXPECT_TRUE(b.trigger("EndTurnButton")) << "the buttons stay on after the tour";
}

INSTANTIATE_TEST_SUITE_P(Zones, FirstTurnTour,
                         ::testing::Values(TourCase{"NoZoneToShow", {}, 1.4},
                                           TourCase{"TwoZones", {"P2", "P4"}, 2.1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BattleSubStates, AThreeStepWalkTakesTwelveTenthsEmptiesItsCellAtOnceAndIdlesWithoutTarget) {
    // A single soldier is the whole army, so after its deploy the unit selected on the next turn
    // can be no other.
    auto& b = fight(false, {{"SOLDIER", 1}});
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_DeployMode"; }, 5));
    b.runUntil([&] { return b.battle()->pendingTimers() == 0; }, 5);
    ASSERT_TRUE(b.deployOn(freeCellOfZone(b, "P1")));
    endFirstTurn(b);
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_UnitSelectedToMove"; }, 10));
    auto* unit = b.battle()->get__selectedUnit();
    ASSERT_TRUE(unit);
    graph::Center* from = unit->get_positionNode();
    graph::Center* to = nullptr;
    auto* level = b.battle()->get_levelMap();
    for (auto* cell : level->getMovementRange(*unit)) {
        auto path = level->getPath(from, cell, unit->get_movementHeuristic());
        // A path includes its starting cell, so 4 nodes mean 3 steps. The loop runs on and keeps
        // the last match, as any cell at that distance will do.
        if (path && path->size() == 4) to = cell;
    }
    ASSERT_TRUE(to);
    BattleTimeline timeline(b);
    // Searching from the present end of the log keeps the sub-states of earlier turns out of the
    // results.
    const std::size_t before = timeline.size();
    ASSERT_TRUE(b.tapCell(to));
    EXPECT_EQ(b.subStateName(), "StateGame_UnitMoving");
    // The starting cell is given up as soon as the walk begins and not when it ends, so during the
    // walk it no longer holds the unit.
    EXPECT_EQ(from->content, nullptr);
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_Idle"; }, 5));
    // Each search starts at the record found before it, so the three sub-states must appear in
    // this order. A missing one leaves the result empty.
    const std::size_t moving = *timeline.find(SUB, "StateGame_UnitMoving", before);
    const std::size_t selecting = *timeline.find(SUB, "StateGame_UnitSelectedToAttack", moving);
    const std::size_t idle = *timeline.find(SUB, "StateGame_Idle", selecting);
    // Three steps of 0.4 seconds each make 1.2.
    EXPECT_NEAR(timeline.at(selecting) - timeline.at(moving), 1.2, 1e-6);
    EXPECT_EQ(timeline.at(idle), timeline.at(selecting)); // the update of the frame the walk ended in
    EXPECT_EQ(to->content, unit);
    // With the move spent and nobody in reach to attack, the unit has nothing left to do this
    // turn.
    EXPECT_FALSE(unit->canBeSelected());
    // Units stand on whole pixels horizontally, so the centre of the cell is rounded down before
    // the comparison.
    EXPECT_DOUBLE_EQ(unit->x(), std::floor(to->point.x));
}

// Deploy mode is opened from a move selection and closed again. The selection must be the same
// object with its hover state kept, its arrows must be gone meanwhile, and the overlay must come
// back hexagon for hexagon.
TEST_F(BattleSubStates, DeployModeGivesBackTheSameMoveSelectionWithoutItsArrowsAndPaintsItAgain) {
    // Just one of the two soldiers is deployed, so a unit remains to be placed when deploy mode is
    // entered again.
    auto& b = fight(false, {{"SOLDIER", 2}});
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_DeployMode"; }, 5));
    b.runUntil([&] { return b.battle()->pendingTimers() == 0; }, 5);
    ASSERT_TRUE(b.deployOn(freeCellOfZone(b, "P1")));
    endFirstTurn(b);
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_UnitSelectedToMove"; }, 10));
    b.runFor(1.5);
    // Holding the shared pointer keeps the selection alive across deploy mode, so the later
    // comparison is between objects and not between equal copies.
    auto selection =
        std::dynamic_pointer_cast<currentGame::states::substates::stateGame::StateGame_UnitSelectedToMove>(
            b.battle()->get_subState());
    ASSERT_TRUE(selection);
    auto* unit = b.battle()->get__selectedUnit();
    graph::Center* target = nullptr;
    for (auto* cell : selection->get_range())
        if (cell != unit->get_positionNode() &&
            std::abs(cell->coordinate.row() - unit->get_positionNode()->coordinate.row()) >= 2)
            target = cell;
    ASSERT_TRUE(target);
    // The hover handler is called directly, without a pointer event, and the following frame
    // paints its effect.
    selection->processOverOnCenter(target);
    ASSERT_FALSE(selection->get_arrowPath().empty());
    b.frame();
    const auto painted = b.battle()->get_mapOverlayGroup()->currentHexagons().size();
    // More hexagons than the range holds means that the hover and the selection add their own on
    // top, so the count covers all the layers.
    EXPECT_GT(painted, selection->get_range().size());
    ASSERT_TRUE(b.trigger("DeployModeButton"));
    EXPECT_EQ(b.subStateName(), "StateGame_DeployMode");
    // The arrows are cleared on entry, before another frame has run.
    EXPECT_TRUE(selection->get_arrowPath().empty());
    b.frame();
    ASSERT_TRUE(b.trigger("DeployModeButton"));
    EXPECT_EQ(b.battle()->get_subState(), selection);
    EXPECT_EQ(b.battle()->get__selectedUnit(), unit);
    EXPECT_EQ(selection->get_lastOverOnCenter(), target); // nothing was started again
    // Painting happens during a frame, so the count is read after one has passed.
    b.frame();
    EXPECT_EQ(b.battle()->get_mapOverlayGroup()->currentHexagons().size(), painted)
        << "the range, the reach from the hovered cell and the selected cell are painted again";
}

TEST_F(BattleSubStates, ADeployTapWithoutDeployPointsOpensNoDialog) {
    auto& b = fight(false, {{"SOLDIER", 2}});
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_DeployMode"; }, 5));
    b.runUntil([&] { return b.battle()->pendingTimers() == 0; }, 5);
    // A reference to the live counter: writing it changes the battle, and a deploy shows up in it
    // without reading it again.
    auto& points = b.member("player1")->tacticalInfo->deployPoints;
    ASSERT_GT(points, 0);
    const int had = points;
    points = 0;
    b.tapCell(freeCellOfZone(b, "P1"));
    b.frame();
    // Staying in StateGame shows that the deploy dialog was not opened over the battle.
    EXPECT_EQ(b.currentStateName(), "StateGame");
    EXPECT_EQ(points, 0);
    // The same kind of cell takes a unit once the points are back, so the missing points alone
    // held up the earlier tap. The deploy then costs exactly one point.
    points = had;
    EXPECT_TRUE(b.deployOn(freeCellOfZone(b, "P1")));
    EXPECT_EQ(points, had - 1);
}

} // namespace
