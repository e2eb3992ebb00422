// The order of turns: who plays in which order, the round banner, battle events joining members,
// the units' turns, and the wins, losses and skips decided at each turn's start and end.

#include "../support/TurnFixture.h"

#include "currentGame/ai/tactic/behaviours/TacticEventsBehaviour.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/mapElements/buildings/Building.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

using namespace currentGame;
using testsupport::Goal;
using turns::TurnManager;

namespace {

using Log = std::vector<std::string>;

// Adds what these tests share: shortcuts to the TurnManager singleton and the ids in turn order,
// and one way to open a battle. A member made with human() or computer() only exists; wrapping it
// in play() puts it in the battle.
struct TurnManagerTest : testsupport::TurnFixture {
    TurnManager& turns() { return TurnManager::get_instance(); }
    std::vector<std::string> order() {
        std::vector<std::string> ids;
        for (auto* m : turns().get_playingMembers())
            ids.push_back(m->id);
        return ids;
    }
    // Clears the log after init and subscribes before start, so a test sees what the first turn
    // does but not the "init" lines of the opening members. Round 1's banner goes out during init,
    // so it isn't heard here either. The same initializer serves members who join later, hence
    // lines like "init cpu3 joined".
    void startBattle(const std::string& provinceId = "P2") {
        turns().init(provinceId, initializer());
        log.clear();
        logTurnEvents();
        turns().start();
    }
    platform::TraceCapture traces;
};

// The order has three tiers: ids that contain "player" in lower case, then other humans, then
// computers. Player2 has a capital P and is a computer, so it lands in the last tier next to cpu1,
// while ally comes after player3 though it was initialised earlier.
TEST_F(TurnManagerTest, MembersWithPlayerInTheirIdPlayFirstThenHumansThenComputers) {
    play(computer("cpu1", "north"));
    play(human("player1", "west"));
    computer("idle", "north"); // not in this battle
    play(human("ally", "west"));
    play(computer("Player2", "east")); // the test for "player" minds case
    play(human("player3", "south"));
    turns().init("P2", initializer());
    EXPECT_EQ(order(), (std::vector<std::string>{"player1", "player3", "ally", "cpu1", "Player2"}));
    // Initialised in the factions' order, before the sort; each with its own event chooser.
    EXPECT_EQ(log, (Log{"init cpu1", "init player1", "init ally", "init Player2", "init player3"}));
    EXPECT_TRUE(turns().getEventBehaviour("ally"));
    EXPECT_FALSE(turns().getEventBehaviour("idle"));

    auto& f = factions::FactionsManager::get_instance();
    auto* p1 = f.getMemberByName("player1");
    auto* cpu = f.getMemberByName("cpu1");
    auto* ally = f.getMemberByName("ally");
    // A negative result puts the first argument earlier, and a null on either side counts as
    // equal. The two ids with "player" give -1 here rather than 0, whereas two computers, or ally
    // against itself, give 0.
    const std::tuple<factions::FactionMember*, factions::FactionMember*, int> cases[] = {
        {nullptr, p1, 0},
        {p1, nullptr, 0},
        {p1, f.getMemberByName("player3"), -1},
        {cpu, p1, 1},
        {cpu, f.getMemberByName("Player2"), 0},
        {cpu, ally, 1},
        {ally, cpu, -1},
        {ally, ally, 0}};
    for (auto [a, b, expected] : cases)
        EXPECT_EQ(TurnManager::memberSort(a, b), expected)
            << (a ? a->id : "null") << " " << (b ? b->id : "null");
}

TEST_F(TurnManagerTest, BannerCountsRoundsFromOneAndResetShowsNone) {
    auto& a = play(human("player1", "west"));
    auto& b = play(computer("cpu1", "east"));
    // Both get an open objective, because a member without one counts as having completed
    // everything and would win at once.
    goal(a);
    goal(b);
    logBus(ui::events::GameUIEvent::SHOW_TURN_MESSAGE, [](platform::Event& e) {
        return std::to_string(std::get<int>(static_cast<ui::events::GameUIEvent&>(e).data));
    });
    turns().init("P2", {});
    turns().start();
    // Two members make a round of two turns, so four ended turns cross the round boundary twice:
    // banners 2 and 3 follow the 1 sent by init.
    for (int i = 0; i < 4; ++i)
        turns().endCurrentMemberTurn();
    EXPECT_EQ(log, (Log{"GameUIEvent::SHOW_TURN_MESSAGE|1", "GameUIEvent::SHOW_TURN_MESSAGE|2",
                        "GameUIEvent::SHOW_TURN_MESSAGE|3"}));
    // The counter starts at zero while the banner shows the counter plus one, so banner 3 goes
    // with 2 here.
    EXPECT_EQ(turns().get_currentTurn(), 2);
    EXPECT_EQ(tacticBattle::TacticBattleFacts::current(), &turns());
    EXPECT_EQ(tacticBattle::TacticBattleFacts::current()->currentTurn(), 2);

    turns().resetInstance();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(turns().get_currentTurn(), 0);
    EXPECT_TRUE(turns().get_playingMembers().empty());
    EXPECT_EQ(turns().get_currentMember(), nullptr);
    EXPECT_EQ(tacticBattle::TacticBattleFacts::current(), nullptr);
    turns().endCurrentMemberTurn(); // nobody plays: nothing happens
    turns().startCurrentMemberTurn();
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(TurnManagerTest, AWinAtTurnStartIsAnnouncedAgainAtItsEndWhichStopsTheChain) {
    auto& a = play(human("player1", "west"));
    auto& b = play(computer("cpu1", "east"));
    goal(b);
    auto& unit = unitOn(testsupport::HexGrid::unitRow("SOLDIER"), "player1", grid.at(1, 1));
    startBattle();
    // No objectives: completed at once. The unit got its turn first.
    EXPECT_EQ(log, (Log{"GameUIEvent::ACTIVATE_ALL_BUTTONS",
                        "FactionMemberEvent::EVENT_FACTION_MEMBER_WON|player1"}));
    EXPECT_TRUE(unit.canBeSelected());
    EXPECT_FALSE(turns().isStopped());
    log.clear();
    // The end check announces the same win a second time, and this one stops the battle: no
    // buttons change, cpu1 never starts and player1 stays current. The start check had left
    // isStopped() false.
    turns().endCurrentMemberTurn();
    EXPECT_EQ(log, Log{"FactionMemberEvent::EVENT_FACTION_MEMBER_WON|player1"});
    EXPECT_TRUE(turns().isStopped());
    EXPECT_FALSE(unit.canBeSelected());
    EXPECT_EQ(turns().get_currentMember(), &a);
}

TEST_F(TurnManagerTest, ADestroyedMemberIsSkippedWithOneLossAndWhoLosesEveryEnemyWins) {
    auto& a = play(human("player1", "west"));
    auto& b = play(computer("cpu1", "east"), false); // nothing left and nothing to deploy
    auto& c = play(computer("cpu2", "south"));
    goal(a);
    goal(b);
    goal(c);
    startBattle();
    // Being destroyed is a state that can be asked for beforehand; the loss is announced only when
    // cpu1's turn comes round. What keeps cpu2 alive is its deploy points.
    EXPECT_TRUE(turns().isDestroyed(b));
    EXPECT_FALSE(turns().isDestroyed(c));
    log.clear();
    turns().endCurrentMemberTurn();
    // The first DEACTIVATE belongs to cpu1's turn and the second to cpu2's. The skipped turn is
    // still both started and ended, as the traces show, yet the loss appears once.
    EXPECT_EQ(
        log, (Log{"GameUIEvent::DEACTIVATE_ALL_BUTTONS", "FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE|cpu1",
                  "GameUIEvent::DEACTIVATE_ALL_BUTTONS"}));
    EXPECT_EQ(turns().get_currentMember(), &c);
    EXPECT_TRUE(traces.contains("startMemberTurn cpu1"));
    EXPECT_TRUE(traces.contains("endCurrentMemberTurn cpu1"));

    // cpu2 runs out too: the next round skips both and player1, with no enemy left, wins.
    c.tacticalInfo->deployPoints = 0;
    log.clear();
    turns().endCurrentMemberTurn();
    EXPECT_EQ(log, (Log{"FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE|cpu2",
                        "GameUIEvent::SHOW_TURN_MESSAGE|2", "GameUIEvent::ACTIVATE_ALL_BUTTONS",
                        "FactionMemberEvent::EVENT_FACTION_MEMBER_WON|player1"}));
    EXPECT_TRUE(turns().allEnemiesDestroyed(a));
    EXPECT_FALSE(turns().allEnemiesDestroyed(b));
}

TEST_F(TurnManagerTest, AFailedObjectiveLosesEachTurnButOnlyTheEndOfTurnWinStops) {
    auto& a = play(human("player1", "west"));
    auto& b = play(computer("cpu1", "east"));
    goal(a).failed = true;
    goal(b).failed = true;
    // A failed objective is reported at the start of the member's turn and again at its end.
    // Unlike a win at the end, it doesn't stop the chain: cpu1 still gets its turn and loses in it
    // too.
    startBattle();
    EXPECT_EQ(log, (Log{"GameUIEvent::ACTIVATE_ALL_BUTTONS",
                        "FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE|player1"}));
    log.clear();
    turns().endCurrentMemberTurn(); // both still able to act: nobody wins
    EXPECT_EQ(log, (Log{"FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE|player1",
                        "GameUIEvent::DEACTIVATE_ALL_BUTTONS",
                        "FactionMemberEvent::EVENT_FACTION_MEMBER_LOSE|cpu1"}));
}

TEST_F(TurnManagerTest, ANeighbourAttackBringsTheFirstOwnerNotPlayingBeforeTheCurrentMember) {
    auto& player = play(human("player1", "west"));
    auto& defender = play(computer("cpu1", "east"));
    auto& neighbour = computer("cpu3", "south");
    goal(player);
    goal(defender);
    // The second argument lists the neighbours, and the search follows that order: P5 has no owner
    // and P3 belongs to player1, so P4's cpu3 is taken. P6 would qualify too but comes later, so
    // cpu4 stays out.
    province("P2", "P5,P3,P4,P6", &defender);
    province("P5", "P2", nullptr);    // nobody holds it
    province("P3", "P2", &player);    // its owner already plays
    province("P4", "P2", &neighbour); // the first one to come
    province("P6", "P2", &computer("cpu4", "south"));
    random->draws = {0.001}; // an event at player1's first turn; STARTING and attacking
    startBattle();
    // The newcomer is inserted before player1 and becomes current at once. Player1's own turn is
    // put off, which is why the log deactivates the buttons for cpu3 and has no ACTIVATE line.
    EXPECT_EQ(order(), (std::vector<std::string>{"cpu3", "player1", "cpu1"}));
    EXPECT_EQ(turns().get_currentMember(), &neighbour);
    EXPECT_EQ(log, (Log{"init cpu3 joined", "GameUIMessageEvent::SHOW_MESSAGE|Event: Neighbour Attack!|5",
                        "GameUIEvent::DEACTIVATE_ALL_BUTTONS"}));
    EXPECT_EQ(turns().getEventBehaviour("player1")->get_eventsLaunched(), 1);
    EXPECT_EQ(turns().getEventBehaviour("cpu3"), nullptr); // joined members draw no events

    log.clear();
    // Zeroed so that the count covers only the coming turn: one draw by player1 and none by cpu3.
    random->taken = 0;
    turns().endCurrentMemberTurn(); // player1 plays next, with a fresh turn start and its own draw
    EXPECT_EQ(turns().get_currentMember(), &player);
    EXPECT_EQ(random->taken, 1);
    EXPECT_EQ(log, Log{"GameUIEvent::ACTIVATE_ALL_BUTTONS"});
}

TEST_F(TurnManagerTest, ReinforcementsGiveNoPointsButTheirMessage) {
    auto& player = play(human("player1", "west"));
    auto& enemy = play(computer("cpu1", "east"));
    goal(player);
    goal(enemy);
    province("P2", "", &enemy);
    turns().init("P2", initializer());
    for (int i = 0; i < 4; ++i)
        turns().endTurn(); // past the opening rounds
    // The enemy holds the battle's one building: player1 is losing.
    tacticBattle::TacticBattleModel model;
    auto& city = buildingOn(BuildingType::CITY, std::string("cpu1"), grid.at(0, 0));
    model.addBuilding(buildings.back());
    enemy.tacticalInfo->addBuilding(&city);
    log.clear();
    logTurnEvents();
    random->draws = {0.001};
    turns().start();
    // The event shows its message but leaves the deploy points at 1, and nobody joins, so player1
    // goes straight on with its own turn.
    EXPECT_EQ(player.tacticalInfo->deployPoints, 1);
    EXPECT_EQ(log, (Log{"GameUIMessageEvent::SHOW_MESSAGE|Event: New Reinforcementes!|5",
                        "GameUIEvent::ACTIVATE_ALL_BUTTONS"}));
}

TEST_F(TurnManagerTest, RebelsJoinOnceAndNotWithoutARebelMember) {
    for (bool withRebels : {false, true}) {
        SCOPED_TRACE(withRebels ? "with rebels" : "without rebels");
        // Both passes run inside one test, so the singletons, the log and the subscriptions are
        // emptied by hand; listeners left from the first pass would log events twice in the
        // second.
        TurnManager::reset();
        factions::FactionsManager::reset();
        log.clear();
        subscriptions.cancelAll();
        auto& player = play(human("player1", "west"));
        goal(player);
        if (withRebels) computer("rebels", "outlaws");
        province("P1", "", &player); // defending its own province
        turns().init("P1", initializer());
        for (int i = 0; i < 4; ++i)
            turns().endTurn();
        log.clear();
        logTurnEvents();
        // Losing with no enemy at all; the second draw picks rebels.
        random->draws = {0.001, 0.4};
        turns().start();
        // With no member called rebels nobody can join: no message is shown, the order stays as it
        // was, and player1, having no enemies, wins at once.
        if (!withRebels) {
            EXPECT_EQ(order(), std::vector<std::string>{"player1"});
            EXPECT_EQ(log, (Log{"GameUIEvent::ACTIVATE_ALL_BUTTONS",
                                "FactionMemberEvent::EVENT_FACTION_MEMBER_WON|player1"}));
            continue;
        }
        EXPECT_EQ(order(), (std::vector<std::string>{"rebels", "player1"}));
        EXPECT_EQ(log, (Log{"init rebels joined", "GameUIMessageEvent::SHOW_MESSAGE|Event: Rebels Attack!|5",
                            "GameUIEvent::DEACTIVATE_ALL_BUTTONS"}));
        // Rebels hold the battle's building: player1 still loses and draws rebels again, who already play.
        tacticBattle::TacticBattleModel model;
        auto* rebels = factions::FactionsManager::get_instance().getMemberByName("rebels");
        auto& city = buildingOn(BuildingType::CITY, std::string("rebels"), grid.at(0, 0));
        model.addBuilding(buildings.back());
        rebels->tacticalInfo->addBuilding(&city);
        log.clear();
        random->draws = {0.001, 0.3};
        turns().endCurrentMemberTurn();
        EXPECT_EQ(order(), (std::vector<std::string>{"rebels", "player1"}));
        EXPECT_EQ(log, Log{"GameUIEvent::ACTIVATE_ALL_BUTTONS"});
        // The second event is counted although it adds nobody and shows no message.
        EXPECT_EQ(turns().getEventBehaviour("player1")->get_eventsLaunched(), 2);
        // Tactical info was given a plain pointer to the building, so it lets go of it before the
        // fixture's list is emptied.
        rebels->tacticalInfo->removeBuilding(&city);
        buildings.clear();
    }
}

} // namespace
