// A computer member's battle turn through the battle's entry points: deployment pacing, the order
// of its units, moves, attacks and declined attacks, the end of the turn, and what stopping does.

#include "currentGame/ai/tactic/AIDirector.h"
#include "../../../support/TempDir.h"
#include "../../support/AIBattleFixture.h"
#include "../../support/SubStateStandIn.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/map/PanControllerEvent.h"
#include "platform/UserDataDir.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

using namespace currentGame;
using testsupport::MapFile;

namespace {

class BattleDirector : public testsupport::AIBattleFixture {
protected:
    void SetUp() override {
        AIBattleFixture::SetUp();
        platform::UserDataDir::setOverride(dir.path());
        zentho::gamestate::GameStateManager::resetInstance();
        zentho::gamestate::GameStateManager::get_instance().init(std::make_shared<gamestate::GameState>());
        logBus(map::PanControllerEvent::GOTO, [](platform::Event& e) {
            const auto& point = static_cast<map::PanControllerEvent&>(e).point;
            return platform::formatNumber(platform::Tweener::instance().now()) + " " +
                   (point ? platform::formatNumber(point->x) + "," + platform::formatNumber(point->y)
                          : "none");
        });
    }
    void TearDown() override {
        standIn.reset();
        zentho::gamestate::GameStateManager::resetInstance();
        platform::UserDataDir::clearOverride();
        AIBattleFixture::TearDown();
    }
    testsupport::SubStateStandIn& battle(const std::string& id = "cpu1") {
        standIn = std::make_unique<testsupport::SubStateStandIn>(member(id), *model, layer.get());
        standIn->start();
        return *standIn;
    }
    ai::tactic::AIDirector& director() {
        return dynamic_cast<ai::tactic::AIDirector&>(*battleState("cpu1").aiDirector);
    }
    static std::string point(const graph::Center& c) {
        return platform::formatNumber(c.point.x) + "," + platform::formatNumber(c.point.y);
    }
    void setFastMoves(bool fast) {
        zentho::gamestate::GameStateManager::get_instance()
            .get_gameStateAs<gamestate::GameState>()
            ->get_settings()
            .fastCPUMoves = fast;
    }
    // The time that opens a logged line, after the event's type when there is one.
    static double timeOf(const std::string& line) {
        const auto from = line.find('|') == std::string::npos ? 0 : line.find('|') + 1;
        return platform::parseDouble(line.substr(from, line.find(' ', from) - from)).value_or(-1);
    }
    static std::string after(const std::string& line) { return line.substr(line.find(' ') + 1); }
    std::vector<std::string> selections() const {
        std::vector<std::string> out;
        for (const auto& line : standIn->log)
            if (line.find(" select ") != std::string::npos || line.find(" end turn") != std::string::npos)
                out.push_back(line.substr(line.find(' ') + 1));
        return out;
    }

    void checkDeployPacing(bool fast);
    void checkNothingRunsAfter(const std::function<void()>& drop);

    testsupport::TempDir dir;
    std::unique_ptr<testsupport::SubStateStandIn> standIn;
};

} // namespace

TEST_F(BattleDirector, UnitsActFromTheLastListedToTheFirstEachMovingAPauseAfterItsSelection) {
    MapFile file(9, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 1, 1), file.unitAt("SOLDIER", "cpu1", 4, 1),
                            file.unitAt("SOLDIER", "cpu1", 7, 1)};
    load(file);
    auto& turn = battle();
    turn.beginTurn();
    EXPECT_EQ(turn.log, std::vector<std::string>{"0 select 7,1"});
    turn.play(10);
    EXPECT_EQ(selections(), (std::vector<std::string>{"select 7,1", "select 4,1", "select 1,1", "end turn"}));
    ASSERT_GE(turn.log.size(), 2u);
    EXPECT_EQ(turn.log[1].substr(0, 12), "0.5 move to ");
    EXPECT_EQ(turn.turnsEnded, 1);
    EXPECT_EQ(director().get_state(), ai::tactic::InternalState::STATE_MOVING);
    // The camera followed each unit and its destination.
    EXPECT_EQ(log.front(), std::string(map::PanControllerEvent::GOTO) + "|0 " + point(cell(7, 1)));
    EXPECT_EQ(log.size(), 6u);
}

// Three units deployed around the city, then the one unit the member had.
void BattleDirector::checkDeployPacing(bool fast) {
    const double pause = fast ? 0.1 : 0.5;
    // Steps of a binary fraction land on the normal times exactly; tenths may fall due a step late.
    const double step = fast ? 0.025 : 1.0 / 32;
    const double late = fast ? step + 1e-9 : 1e-9;
    MapFile file(9, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 0, 0)};
    file.groups["Buildings"] = {file.buildingAt("City", "cpu1", 4, 2, "Home")};
    load(file);
    setFastMoves(fast);
    battleState("cpu1").deployPoints = 3;
    battleState("cpu1").deployableUnits = {{"SOLDIER", 5}};
    random->fallback = 0.1; // every NORMAL cell takes a unit, the first kind
    auto& turn = battle();
    turn.beginTurn();
    const auto& units = battleState("cpu1").get_units();
    ASSERT_EQ(units.size(), 4u); // in the battle at once, shown one by one
    const std::size_t shown = layer->elements().size();
    turn.play(2.5 * pause, step);
    EXPECT_EQ(layer->elements().size(), shown + 3);
    ASSERT_EQ(log.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(timeOf(log[i]), static_cast<double>(i) * pause, late);
        EXPECT_EQ(after(log[i]), point(*units[i + 1]->get_positionNode()));
    }
    turn.play(8, step);
    // Only the unit that was there when the turn began acts, after the third pause.
    EXPECT_EQ(selections(), (std::vector<std::string>{"select 0,0", "end turn"}));
    EXPECT_NEAR(timeOf(turn.log.front()), 3 * pause, late);
}

TEST_F(BattleDirector, DeployedUnitsAppearOnePauseApartAndWaitForTheNextTurn) {
    checkDeployPacing(false);
}

TEST_F(BattleDirector, WithFastMovesEveryPauseIsATenthOfASecond) {
    checkDeployPacing(true);
}

TEST_F(BattleDirector, AUnitWithoutAWorthyTargetKeepsItsTurnAndTheNextOneActs) {
    MapFile file(9, 5);
    file.groups["Units"] = {file.unitAt("SENTRY", "cpu1", 2, 2), file.unitAt("SOLDIER", "player1", 3, 2),
                            file.unitAt("SENTRY", "cpu1", 6, 2), file.unitAt("SOLDIER", "player1", 7, 2)};
    load(file);
    Unit& dying = unitAt(2, 2);
    dying.heal(-8);
    storeAttackRange(unitAt(3, 2)); // it could strike back
    auto& turn = battle();
    turn.beginTurn();
    // The healthy sentry (listed last) attacks; the dying one stays in place, declines and keeps its turn.
    turn.play(4);
    EXPECT_EQ(selections(), (std::vector<std::string>{"select 6,2", "select 2,2", "end turn"}));
    std::vector<std::string> attacks;
    for (const auto& line : turn.log)
        if (line.find("attack") != std::string::npos) attacks.push_back(line);
    ASSERT_EQ(attacks.size(), 1u);
    EXPECT_EQ(after(attacks[0]), "attack 7,2");
    EXPECT_NEAR(timeOf(attacks[0]), 0.5 + 0.7, 1.0 / 32); // the pause, then the unlock 0.7 s later
    EXPECT_EQ(unitAt(3, 2).get_health(), 10);
    EXPECT_LT(unitAt(7, 2).get_health(), 10);
}

TEST_F(BattleDirector, AMemberWithNothingToDoEndsItsTurnAtOnce) {
    MapFile file(5, 5);
    load(file);
    auto& turn = battle();
    turn.beginTurn();
    EXPECT_EQ(turn.turnsEnded, 1);
    EXPECT_EQ(turn.log, std::vector<std::string>{"0 end turn"});
}

TEST_F(BattleDirector, UnlocksThatComeInsideItsOwnCallsWaitUntilTheyReturn) {
    MapFile file(11, 5);
    for (int column = 0; column < 11; column += 2)
        file.groups["Units"].push_back(file.unitAt("SENTRY", "cpu1", column, 0));
    file.groups["Units"].push_back(file.unitAt("SENTRY", "cpu1", 5, 4));
    file.groups["Units"].push_back(file.unitAt("SOLDIER", "player1", 6, 4));
    load(file);
    auto& turn = battle();
    turn.instant = true; // the battle answers every click at once, unlock included
    turn.beginTurn();
    turn.play(10);
    EXPECT_EQ(selections().size(), 8u);
    EXPECT_EQ(turn.turnsEnded, 1);
    EXPECT_EQ(turn.deepestEntry, 1); // never a click or an end of turn from inside another click
}

// Two units to show and the unlock, all delayed, when `drop` ends the director's part.
void BattleDirector::checkNothingRunsAfter(const std::function<void()>& drop) {
    MapFile file(9, 5);
    file.groups["Units"] = {file.unitAt("SOLDIER", "cpu1", 0, 0)};
    file.groups["Buildings"] = {file.buildingAt("City", "cpu1", 4, 2, "Home")};
    load(file);
    battleState("cpu1").deployPoints = 2;
    battleState("cpu1").deployableUnits = {{"SOLDIER", 5}};
    random->fallback = 0.1;
    auto& turn = battle();
    turn.beginTurn();
    log.clear();
    drop();
    turn.play(5);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(turn.log.empty());
}

TEST_F(BattleDirector, StoppingCancelsWhatItScheduledAndStopsListening) {
    checkNothingRunsAfter([&] {
        auto& director = *battleState("cpu1").aiDirector;
        director.stop();
        EXPECT_FALSE(
            director.get_eventDispatcher().hasEventListener(ai::tactic::BaseAIDirector::EVENT_UNLOCK));
    });
}

TEST_F(BattleDirector, DestroyingCancelsWhatItScheduled) {
    checkNothingRunsAfter([&] {
        auto& director = *battleState("cpu1").aiDirector;
        director.destroy();
        EXPECT_FALSE(
            director.get_eventDispatcher().hasEventListener(ai::tactic::BaseAIDirector::EVENT_UNLOCK));
    });
}

TEST_F(BattleDirector, ANewBattleStateDropsTheDirectorAndWhatItScheduled) {
    checkNothingRunsAfter([&] {
        for (auto* unit : battleState("cpu1").get_units())
            unit->set_positionNode(nullptr);
        member("cpu1").resetTacticalInfo();
    });
}
