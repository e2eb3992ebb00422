// A whole battle as a new player plays it: deploy, move, attack a scripted opponent until the
// win, then the result dialog back to the campaign, with nothing of the battle left behind.

#include "../support/BattleTimeline.h"
#include "../support/HeadlessBattleFixture.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUISfxEvent.h"
#include "currentGame/ui/events/GameUISpriteVisibilityEvent.h"
#include "currentGame/ui/events/SfxEvent.h"

#include <algorithm>

using currentGame::states::HeadlessBattle;
using currentGame::ui::events::GameUIEvent;
using currentGame::ui::events::SfxEvent;
using testsupport::BattleTimeline;

namespace {

class BattleScreenPlay : public testsupport::HeadlessBattleFixture {};

TEST_F(BattleScreenPlay, ThePlayerDeploysMovesAndStrikesUntilTheWinAndReturnsToTheCampaign) {
    auto& b = open(attack("P2", "tutorialPlayer", {{"SOLDIER", 4}}, {{"PEASANT", 2}}));
    b.script("tutorialPlayer", HeadlessBattle::holdAndStrike(2));
    ASSERT_TRUE(b.start());
    // Four soldiers are in the army, and the return value must account for all four, since the
    // count of deploy events further down relies on it.
    EXPECT_EQ(b.deployUnits(4), 4);
    ASSERT_TRUE(b.playUntilWon(30));
    EXPECT_EQ(b.winner()->id, "player1");
    BattleTimeline timeline(b);
    // Index of the win record in the event log. The result of find is dereferenced unchecked,
    // which holds because playUntilWon was asserted just before.
    const std::size_t won =
        *timeline.find(currentGame::factions::events::FactionMemberEvent::EVENT_FACTION_MEMBER_WON);

    // What the player met on the way: the banners in order, deploys, flank reveals, strikes, kills.
    std::vector<std::string> banners;
    for (const auto& r : b.recordsOf(GameUIEvent::SHOW_TURN_MESSAGE))
        banners.push_back(r.payload);
    // Banner payloads must read 1, 2, 3 and so on, so a turn announced twice or skipped shifts the
    // numbers and fails here.
    for (std::size_t i = 0; i < banners.size(); ++i)
        EXPECT_EQ(banners[i], std::to_string(i + 1));
    // Both sides count: the player's 4 soldiers plus the opponent's 2 peasants make 6 deploy
    // events.
    EXPECT_EQ(b.recordsOf(currentGame::mapElements::units::events::UnitEvent::EVENT_DEPLOY_UNIT).size(), 6u);
    EXPECT_TRUE(b.saw(SfxEvent::EVENT_ATTACK_NO_BONUS));
    EXPECT_TRUE(b.saw(currentGame::ui::events::GameUISfxEvent::EXPLOSION));
    // Two deaths match the two peasants of the defending army, so the player wins without losing a
    // soldier.
    EXPECT_EQ(b.recordsOf(currentGame::mapElements::units::events::UnitEvent::EVENT_UNIT_DEAD).size(), 2u);
    EXPECT_TRUE(currentGame::media::MediaPlayer::get_instance().isRotating()) << "the battle music";
    for (const char* sound : {"SND_MOV_FOOT", "SND_ATK_SWORD1", "SND_NO_BONUS"})
        EXPECT_TRUE(b.saw(HeadlessBattle::SOUND, sound)) << sound;
    // The opponent was paced by the sub-states' unlocks.
    auto* opponent = dynamic_cast<currentGame::ai::tactic::ScriptedDirector*>(
        b.member("tutorialPlayer")->tacticalInfo->aiDirector.get());
    // The cast gives null when the member is driven by another kind of director, so this has to
    // stop the test before the pointer is used.
    ASSERT_TRUE(opponent);
    EXPECT_GT(opponent->unlocks(), 0);
    // Nothing moves under the dialog.
    for (std::size_t i = won + 1; i < b.records().size(); ++i)
        EXPECT_NE(b.records()[i].type, HeadlessBattle::SUB_STATE) << b.records()[i].payload;

    // The battle screen may take up to 2 seconds to hand over to the result dialog, which then
    // gets another second before its button is pressed.
    ASSERT_TRUE(b.runUntil([&] { return b.currentStateName() == "StateLevelWon"; }, 2));
    b.runFor(1);
    ASSERT_TRUE(b.trigger("OkButton"));
    b.frame();
    EXPECT_EQ(b.currentStateName(), "StateStrategicBackground");
    // The campaign screen is already current after one frame. The extra second lets the rest of
    // the leave-taking finish before the checks on what remains.
    b.runFor(1);
    EXPECT_EQ(currentGame::provinces::ProvincesManager::get_instance().getOwner("P2")->id, "player1");
    EXPECT_EQ(b.battle(), nullptr) << "the battle screen is freed";
    EXPECT_FALSE(currentGame::media::MediaPlayer::get_instance().isRotating());
    // The turn manager, the event bus and the music player are process-wide singletons, so members
    // or listeners left in them would reach into the next battle.
    EXPECT_TRUE(currentGame::turns::TurnManager::get_instance().get_playingMembers().empty());
    EXPECT_EQ(currentGame::turns::TurnManager::get_instance().get_currentMember(), nullptr);
    auto& bus = currentGame::events::MainEventDispatcher::get_instance();
    EXPECT_FALSE(
        bus.hasEventListener(currentGame::ui::events::GameUISpriteVisibilityEvent::CHANGE_SPRITE_VISIBILITY));
    EXPECT_FALSE(b.member("player1")->tacticalInfo->isPlaying);
}

TEST_F(BattleScreenPlay, PastTheTurnLimitWithBothSidesFailedTheDefenderHoldsTheProvince) {
    // The attacker deploys nothing and the defender only strikes what comes near: both "destroy"
    // objectives of the map run out at turn 20.
    auto& b = open(attack("P2", "tutorialPlayer", {{"SOLDIER", 4}}, {{"PEASANT", 2}}));
    b.script("tutorialPlayer", HeadlessBattle::holdAndStrike(2));
    ASSERT_TRUE(b.start());
    // Each turn the player, holding deploy points, is offered deploy mode and leaves it.
    const auto keepBack = [&](int) {
        // The wait ends on either sub-state, and its result is not checked because the next line
        // tells the two apart. In Idle there is nothing to leave; in deploy mode, deploying zero
        // units leaves it with the army untouched.
        b.runUntil(
            [&] {
                return b.subStateName() == "StateGame_DeployMode" || b.subStateName() == "StateGame_Idle";
            },
            10);
        if (b.subStateName() == "StateGame_DeployMode") b.deployUnits(0);
    };
    // The driver's bound of 30 turns lies well above the map's limit of 20, so the battle has to
    // end by its own rule and not because the driver gave up.
    ASSERT_TRUE(b.playUntilWon(30, 60 * 60, keepBack)) << "a battle past its turn limit ends";
    EXPECT_EQ(b.winner()->id, "tutorialPlayer");
    EXPECT_EQ(currentGame::turns::TurnManager::get_instance().get_currentTurn(), 20);
    ASSERT_TRUE(b.runUntil([&] { return b.currentStateName() == "StateLevelLose"; }, 5));
    b.runFor(1);
    ASSERT_TRUE(b.trigger("OkButton"));
    b.frame();
    b.runFor(1);
    EXPECT_EQ(currentGame::provinces::ProvincesManager::get_instance().getOwner("P2")->id, "tutorialPlayer");
}

// Bounds handed to playUntilWon. A case makes one of them tight and the other generous, so it is
// known which one stops the battle: 1 turn against 600 seconds, or 3 seconds against 40 turns.
struct Watchdog {
    const char* name;
    int turns;
    double seconds;
};

// Adds the parameter to the battle fixture under a suite name of its own, so the limits do not
// multiply the plain play tests.
class DriverWatchdog : public BattleScreenPlay, public ::testing::WithParamInterface<Watchdog> {};

TEST_P(DriverWatchdog, GivesUpOnABattleWithoutWinner) {
    const auto& c = GetParam();
    auto& b = open(attack("P2", "tutorialPlayer", {{"SOLDIER", 4}}, {{"PEASANT", 2}}));
    b.script("tutorialPlayer", HeadlessBattle::holdAndStrike(2));
    ASSERT_TRUE(b.start());
    b.deployUnits(4);
    // The clock is read after deploying, so the time spent placing units is not charged to the
    // budget checked at the end.
    const double start = b.now();
    std::vector<int> humanTurns;
    // The callback notes the turn index it is given for the human's turns, which shows how many of
    // them were played before the driver stopped.
    EXPECT_FALSE(b.playUntilWon(c.turns, c.seconds, [&](int turn) { humanTurns.push_back(turn); }));
    EXPECT_FALSE(b.won());
    // Giving up must leave exactly one record, so a log can tell a stopped battle from a finished
    // one.
    EXPECT_EQ(b.recordsOf(HeadlessBattle::WATCHDOG).size(), 1u);
    if (c.turns == 1) {
        EXPECT_EQ(currentGame::turns::TurnManager::get_instance().get_currentTurn(), 1)
            << "stopped as the second round began";
        // Turn indexes passed to the callback start at 0, so a single allowed round gives the list
        // {0}.
        EXPECT_EQ(humanTurns, std::vector<int>{0});
    } else {
        // The turn under way is played out first; its waits are bounded.
        EXPECT_LE(b.now() - start, c.seconds + 20);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, DriverWatchdog,
                         ::testing::Values(Watchdog{"OneRound", 1, 600}, Watchdog{"ThreeSeconds", 40, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
