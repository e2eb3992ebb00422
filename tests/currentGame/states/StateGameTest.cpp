// The battle screen's own rules: a win ends play at once (also one found while the battle is
// built), a director that does not play cannot hold the battle, replaced sub-states outlive the
// call that replaced them, and destroy leaves nothing behind.

#include "currentGame/states/StateGame.h"
#include "../support/BattleTimeline.h"
#include "../support/HeadlessBattleFixture.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/states/substates/stateGame/StateGame_Idle.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUISpriteVisibilityEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "graph/Center.h"
#include "zentho/statelib/StateManager.h"

using currentGame::states::HeadlessBattle;
using testsupport::BattleTimeline;

namespace {

class StateGameRules : public testsupport::HeadlessBattleFixture {
protected:
    // The script is set before start(), so the defender is passive from its first turn. With
    // scripted false the member keeps the director of its own AI kind. A failed start is recorded
    // by EXPECT_TRUE without leaving the function, so the caller still gets its reference.
    HeadlessBattle& fight(const std::string& province, const std::string& defender,
                          HeadlessBattle::Army defenderArmy, bool scripted = true) {
        auto& b = open(attack(province, defender, {{"SOLDIER", 2}}, std::move(defenderArmy)));
        if (scripted) b.script(defender, HeadlessBattle::passive());
        EXPECT_TRUE(b.start());
        return b;
    }
};

TEST_F(StateGameRules, AWinFoundWhileTheBattleIsBuiltOpensTheVictoryAtTheNextUpdateAndPlayStops) {
    // The defender has nothing to deploy: the player has won when its first turn starts.
    auto& b = fight("P2", "tutorialPlayer", {});
    auto* game = b.battle();
    ASSERT_TRUE(game);
    EXPECT_TRUE(
        b.saw(currentGame::factions::events::FactionMemberEvent::EVENT_FACTION_MEMBER_WON, "player1"));
    EXPECT_EQ(b.currentStateName(), "StateGame") << "the screen's show came after the win";
    EXPECT_EQ(game->get_subState(), nullptr);
    // No timer may be left either, since one could still fire during the next frame and act on a
    // battle that is already won.
    EXPECT_EQ(game->pendingTimers(), 0u);
    // start() has only recorded the win; the switch to the victory screen needs an update, so the
    // name changes across this one frame.
    b.frame();
    EXPECT_EQ(b.currentStateName(), "StateLevelWon");

    // Under the dialog nothing moves the battle on.
    auto& turns = currentGame::turns::TurnManager::get_instance();
    // Member and turn are copied before the four calls below, so the comparisons show that none of
    // them passed the turn on.
    auto* current = turns.get_currentMember();
    const int turn = turns.get_currentTurn();
    game->endTurn();
    game->processClickOnCenter(b.cellAt(3, 7));
    // Even a newly built sub-state handed in directly must be refused, which is why the null check
    // below comes after this call and not before it.
    game->setSubState(std::make_shared<currentGame::states::substates::stateGame::StateGame_Idle>(game));
    game->onDeployMode();
    EXPECT_EQ(game->get_subState(), nullptr);
    EXPECT_EQ(turns.get_currentMember(), current);
    EXPECT_EQ(turns.get_currentTurn(), turn);
    EXPECT_FALSE(game->get_uiActive());
    for (const char* button : {"EndTurnButton", "NextUnitButton", "DeployModeButton", "PauseButton"})
        EXPECT_FALSE(game->findChild(button)->touchable()) << button;
}

struct IdleDirector {
    const char* name;
    const char* province;
    const char* member; // AI kind "simple" or "tutorial": neither director plays yet
};

class DirectorThatDoesNotPlay : public StateGameRules, public ::testing::WithParamInterface<IdleDirector> {};

// scripted is false, so the director that answers is the one the member's AI kind gives it. The
// pause is read from the timeline: the distance between the computer's StartTurn record and the
// next PreStartTurn, which belongs to the player, has to be half a second.
TEST_P(DirectorThatDoesNotPlay, EndsItsMembersTurnAfterTheDirectorsPause) {
    const auto& c = GetParam();
    auto& b = fight(c.province, c.member, {{"PEASANT", 1}}, false);
    ASSERT_TRUE(b.deployUnits(1) == 1);
    ASSERT_TRUE(b.runUntil([&] { return b.trigger("EndTurnButton"); }, 5));
    BattleTimeline timeline(b);
    ASSERT_TRUE(
        b.runUntil([&] { return b.saw(currentGame::ui::events::GameUIEvent::SHOW_TURN_MESSAGE, "2"); }, 10));
    // The dereference relies on that StartTurn record being there, which is why the wait for the
    // message above is an ASSERT.
    const std::size_t computerStart = *timeline.last(HeadlessBattle::SUB_STATE, "StateGame_StartTurn");
    EXPECT_NEAR(timeline.after(computerStart, HeadlessBattle::SUB_STATE, "StateGame_PreStartTurn"), 0.5,
                1e-6);
    EXPECT_FALSE(b.battle()->currentIsComputer());
}

INSTANTIATE_TEST_SUITE_P(AiKinds, DirectorThatDoesNotPlay,
                         ::testing::Values(IdleDirector{"Simple", "P3", "cpu1"},
                                           IdleDirector{"Tutorial", "P2", "tutorialPlayer"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateGameRules, ASubStateADirectorReplacesInsideItsInitIsFreedOnlyAtTheEndOfTheFrame) {
    auto& b = open(attack("P2", "tutorialPlayer", {{"SOLDIER", 1}}, {{"PEASANT", 1}}));
    // Weak, because a shared pointer here would keep the old sub-state alive and the final
    // expired() check could not pass.
    std::weak_ptr<currentGame::states::substates::stateGame::IStateGameSubState> replaced;
    bool aliveAfterTheClick = false;
    int clicks = 0;
    // Its unit is clicked from inside the turn start's init: the turn start is replaced there.
    auto start = [&](currentGame::ai::tactic::ScriptedDirector& director) {
        auto& units = director.get_owner()->tacticalInfo->get_units();
        if (units.empty() || !units.front()->canBeSelected()) {
            director.endTurn();
            return;
        }
        // Taken before the click, because the click installs the successor and get_subState()
        // would then return that one.
        replaced = b.battle()->get_subState();
        director.click(units.front()->get_positionNode());
        ++clicks;
        // Two facts are needed: the old object still exists, and it is no longer the current one.
        // Checking the first alone would also pass if the click had replaced nothing. lock() makes
        // a temporary owner that is gone at the end of this statement.
        aliveAfterTheClick = !replaced.expired() && b.battle()->get_subState() != replaced.lock();
    };
    auto unlock = [](currentGame::ai::tactic::ScriptedDirector& director) { director.endTurn(); };
    b.script("tutorialPlayer", {start, unlock});
    ASSERT_TRUE(b.start());
    ASSERT_TRUE(b.deployUnits(1) == 1);
    b.placeUnit("tutorialPlayer", "PEASANT", b.cellAt(7, 3));
    ASSERT_TRUE(b.runUntil([&] { return b.trigger("EndTurnButton"); }, 5));
    ASSERT_TRUE(b.runUntil([&] { return clicks > 0; }, 10));
    EXPECT_TRUE(aliveAfterTheClick);
    b.frame();
    EXPECT_TRUE(replaced.expired());
}

TEST_F(StateGameRules, DestroyInTheMiddleOfAnAttackCancelsItsRevealsAndLeavesNothingBehind) {
    auto& b = fight("P2", "tutorialPlayer", {{"PEASANT", 1}});
    auto* attacker = b.placeUnit("player1", "SOLDIER", b.cellAt(4, 5));
    b.placeUnit("tutorialPlayer", "PEASANT", b.cellAt(5, 5));
    ASSERT_TRUE(b.runUntil([&] { return b.trigger("EndTurnButton"); }, 5));
    ASSERT_TRUE(b.runUntil([&] { return b.subStateName() == "StateGame_UnitSelectedToMove"; }, 10));
    ASSERT_EQ(b.battle()->get__selectedUnit(), attacker);
    // The first tap lands on the selected attacker's own cell and the second on the enemy next to
    // it, which leaves the battle in the prepared attack.
    b.tapCell(b.cellAt(4, 5));
    b.tapCell(b.cellAt(5, 5));
    ASSERT_EQ(b.subStateName(), "StateGame_UnitPreparingToAttack");
    // Shows that there is something to cancel; with no timer pending the silence after destroy()
    // would prove nothing.
    EXPECT_GT(b.battle()->pendingTimers(), 0u);
    std::weak_ptr<zentho::statelib::State> screen = b.manager().currentState();
    b.battle()->destroy();
    // Records up to here may hold attack sounds, so the loop starts at this index and looks just
    // at what arrives in the three seconds after destroy().
    const std::size_t after = b.records().size();
    b.runFor(3);
    for (std::size_t i = after; i < b.records().size(); ++i)
        EXPECT_NE(b.records()[i].type, currentGame::ui::events::SfxEvent::EVENT_ATTACK_NO_BONUS);
    EXPECT_TRUE(currentGame::turns::TurnManager::get_instance().get_playingMembers().empty());
    auto& bus = currentGame::events::MainEventDispatcher::get_instance();
    // The HUD's and the registry's listeners are gone with the battle.
    EXPECT_FALSE(
        bus.hasEventListener(currentGame::ui::events::GameUISpriteVisibilityEvent::CHANGE_SPRITE_VISIBILITY));
    EXPECT_FALSE(bus.hasEventListener(currentGame::mapElements::units::events::UnitEvent::EVENT_ADD_UNIT));
    EXPECT_FALSE(b.member("player1")->tacticalInfo->isPlaying);
}

} // namespace
