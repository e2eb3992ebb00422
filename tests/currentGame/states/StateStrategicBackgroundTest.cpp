/*
 * Drives the campaign background by hand, one update or one step of tweener time after another,
 * and checks what reaches the members, the provinces, the saved game and the device. An attack
 * goes in as an event on the main dispatcher, waits on the tweener, and comes out as a changed
 * owner, changed stocks and bus events that the fixture collects as text lines. The map screen,
 * the device and the pause are static state, so the fixture puts them back after a test. A map
 * screen is set before the campaign is built, and a campaign is destroyed before the next one is
 * started.
 */
#include "currentGame/states/StateStrategicBackground.h"

#include "../../support/ScriptedRandom.h"
#include "../UnitTableFixture.h"
#include "../support/CampaignFixture.h"
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/ProvinceConqueredEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEndedEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/Trace.h"
#include "platform/notifications/DeviceNotifications.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/statelib/StateManager.h"
#include "zentho/utils/ActionTimerComponent.h"

using namespace currentGame;
using factions::events::FactionMemberEvent;
using states::StateStrategicBackground;
using zentho::statelib::State;

namespace {

// Records what the campaign schedules for the device.
class RecordingDevice : public platform::DeviceNotifications {
public:
    void schedule(int id, const std::string&, const std::string&, double dueAtSeconds, const std::string&,
                  const nlohmann::ordered_json&) override {
        scheduled.push_back({id, dueAtSeconds});
    }
    // The suspension table shares one device between its cases and expects exact lists, so entries
    // of an earlier case have to be cancelled through here.
    void cancelAll() override { scheduled.clear(); }
    void setResumeHandler(ResumeHandler) override {}
    std::vector<std::pair<int, double>> scheduled;
};

class StateStrategicBackgroundTest : public testsupport::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        // The player has room to train ten units at once (the notification cases need long queues).
        buildMembersWithUnits(
            {
                {.id = "SOLDIER", .soft = 4, .defence = 3},
                {.id = "ARCHER", .soft = 9, .defence = 3},
            },
            "10");
        auto& factions = factions::FactionsManager::get_instance();
        for (auto* member : factions.getAllMembers())
            member->strategicInfo->init();
        factions.preAssignProvinces();
        zentho::statelib::State::resetPause();
        // These two are logged with an empty text, so their lines end at the bar, as in
        // "AIDirector::EVENT_PROVINCE_CONQUERED|".
        for (const char* type : {ai::strategic::AIDirector::EVENT_PROVINCE_CONQUERED,
                                 FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES})
            log.listen(type, [](platform::Event&) { return std::string(); });
        // Only the simulated battle's own message: the economies report their training too.
        defended += events::MainEventDispatcher::get_instance().addEventListener(
            events::TextMessageEvent::EVENT_TEXT_MESSAGE, [this](platform::Event& e) {
                auto& m = static_cast<events::TextMessageEvent&>(e);
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test. These lines carry no event type, unlike those that log.listen
                // writes.
                if (m.message.rfind("Defended ", 0) == 0) log.lines.push_back(m.from->id + ":" + m.message);
            });
        log.listen(ai::strategic::AIDirector::EVENT_STRATEGIC_ATTACK_ENDED, [](platform::Event& e) {
            auto& m = static_cast<ai::strategic::StrategicAttackEndedEvent&>(e);
            return m.attacker->id + ">" + m.provinceId + ">" + m.defender->id;
        });
    }
    // The campaign goes first, while the members and static services it works on still exist. It
    // may be empty here, because several tests reset it themselves. The map screen hooks have to
    // be cleared because they can refer to locals of the finished test.
    void TearDown() override {
        if (campaign) campaign->destroy();
        campaign.reset();
        StateStrategicBackground::setMapScreen({});
        zentho::facades::LocalNotificationsFacade::setDevice(nullptr);
        zentho::facades::LocalNotificationsFacade::reset();
        gameController::GameController::reset();
        zentho::statelib::State::resetPause();
        CampaignFixture::TearDown();
    }
    // Assigning over a running campaign would let go of it without destroy(), so tests that start
    // several destroy and reset each one first. A map screen has to be in place before the first
    // update, which either opens it or advances a member.
    void startCampaign() {
        campaign = std::make_shared<StateStrategicBackground>(human, nullptr, false);
        campaign->init(std::make_shared<platform::Sprite>());
    }
    // The units are in stock at once, without passing through the training queue that produce()
    // fills, so callers can read the counts right after.
    void give(factions::FactionMember* member, const char* unit, int count) {
        for (int i = 0; i < count; ++i)
            member->strategicInfo->idleEngine->forceProductCreation(unit);
    }
    // Exactly `count` units of `unit` in the member's stock.
    void setStock(factions::FactionMember* member, const char* unit, int count) {
        while (member->strategicInfo->removeUnit(unit)) {
        }
        give(member, unit, count);
    }
    // Sum of every member's campaign ticks: how many members have advanced so far.
    int ticks() const {
        int total = 0;
        for (auto* m : {human, cpuA, cpuB})
            total += m->strategicInfo->get_currentTick();
        return total;
    }
    std::shared_ptr<StateStrategicBackground> campaign;
    testsupport::BusLog log;
    platform::Subscriptions defended;
};

// Stands for the campaign map screen: leaves with the code it is given, once, and counts its shows.
class StandInMap : public State {
public:
    // exchange returns the code and puts CONTINUE back in the same step, so a code set by a test
    // acts on one update. Without the reset the manager would switch again on the following frame.
    int update() override { return std::exchange(code, CONTINUE); }
    void show() override { ++shown; }
    int code = CONTINUE;
    int shown = 0;
};

// The two values are saved first, cleared in memory by the campaign, and then found again by
// load(). If building the campaign also wrote the game, the reload would bring back the cleared
// values and the last check would fail.
TEST_F(StateStrategicBackgroundTest, BuildingItClearsThePendingBattleAndInvasionInMemoryOnly) {
    record()->battleInProgress = gamestate::BattleInProgress{"cpuB", "human", "P1"};
    record()->invadingFromScenario = "FROZEN";
    zentho::gamestate::GameStateManager::get_instance().save();
    startCampaign();
    EXPECT_FALSE(record()->battleInProgress || record()->invadingFromScenario);
    zentho::gamestate::GameStateManager::get_instance().load();
    EXPECT_TRUE(record()->battleInProgress && record()->invadingFromScenario);
}

// Three members and four frames show the round trip: cpuA, cpuB, human, then cpuA again. The
// update that opens the map uses up nobody's place, because cpuA is still first afterwards, as it
// is in a campaign without a map screen.
TEST_F(StateStrategicBackgroundTest, OpensTheMapOnceThenAdvancesOneMemberPerFrameInTurn) {
    std::shared_ptr<State> map = std::make_shared<State>();
    bool summary = true;
    StateStrategicBackground::setMapScreen({[&](auto* player, auto*, bool showSummary) {
                                                summary = showSummary;
                                                EXPECT_EQ(player, human);
                                                return map;
                                            },
                                            {}});
    startCampaign();
    EXPECT_TRUE(campaign->get_continueUpdatingWhileInStack());
    EXPECT_EQ(campaign->update(), State::NEXT);
    EXPECT_EQ(campaign->get_nextState(), map);
    EXPECT_FALSE(summary);
    std::vector<std::string> advanced;
    for (int frame = 0; frame < 4; ++frame) {
        std::map<std::string, int> before;
        for (auto* m : {human, cpuA, cpuB})
            before[m->id] = m->strategicInfo->get_currentTick();
        EXPECT_EQ(campaign->update(), State::CONTINUE);
        for (auto* m : {human, cpuA, cpuB})
            if (m->strategicInfo->get_currentTick() != before[m->id]) advanced.push_back(m->id);
    }
    EXPECT_EQ(advanced, (std::vector<std::string>{"cpuA", "cpuB", "human", "cpuA"}));
    // A paused game or a suspended program advances nobody.
    gameController::GameController::get_instance().set_paused(true);
    // cpuB is the one to watch, because cpuA was the last to advance and the next place would be
    // cpuB's.
    const int tick = cpuB->strategicInfo->get_currentTick();
    EXPECT_EQ(campaign->update(), State::CONTINUE);
    EXPECT_EQ(cpuB->strategicInfo->get_currentTick(), tick);
}

TEST_F(StateStrategicBackgroundTest, WithoutAMapScreenTheCampaignRunsFromItsFirstFrame) {
    startCampaign();
    const int tick = cpuA->strategicInfo->get_currentTick();
    EXPECT_EQ(campaign->update(), State::CONTINUE);
    EXPECT_EQ(cpuA->strategicInfo->get_currentTick(), tick + 1);
}

// The player starts with P1, so these three complete its set of provinces. The condition stays
// true in all three updates, yet a single line is expected. The assignments themselves log no
// conquest.
TEST_F(StateStrategicBackgroundTest, TheCampaignWonEventIsSentOncePerCampaign) {
    startCampaign();
    auto& provinces = provinces::ProvincesManager::get_instance();
    for (const char* p : {"P2", "P3", "P4"})
        provinces.assignProvince(human, p, false);
    for (int i = 0; i < 3; ++i)
        campaign->update();
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES|"});
}

TEST_F(StateStrategicBackgroundTest, SuspensionSavesTheCampaignAndLeavesReminders) {
    auto device = std::make_shared<RecordingDevice>();
    zentho::facades::LocalNotificationsFacade::setDevice(device);
    startCampaign();
    // Emptied so that the three records found after load(), one for each member, come from the
    // suspension and not from an earlier save.
    record()->scenariosIdleInfo.clear();
    platform::Event deactivate("deactivate");
    campaign->onDeactivate(deactivate);
    EXPECT_TRUE(State::get_inPause());
    // Every member's record reached the store.
    zentho::gamestate::GameStateManager::get_instance().load();
    EXPECT_EQ(record()->getScenarioIdleInfo("MAIN").size(), 3u);
    // The organisation timer runs (not due) and nothing trains: organisation and three reminders.
    const double now = platform::Services::clock().wallSeconds();
    const double left = human->strategicInfo->get_actionTimer().get_secondsLeft();
    ASSERT_EQ(device->scheduled.size(), 4u);
    // The organisation notice comes no sooner than 900 s: a remaining wait of 60 s, for example,
    // gives 900, while 960 s would stay 960.
    EXPECT_NEAR(device->scheduled[0].second - now, std::max(left, 900.0), 1);
    // The delays are one hour short of 1, 7 and 30 days. The index is the position in the list,
    // where the reminders directly follow the organisation entry because nothing trains.
    for (auto [delay, index] : {std::pair{82800.0, 1}, {601200.0, 2}, {2588400.0, 3}})
        EXPECT_NEAR(device->scheduled[static_cast<std::size_t>(index)].second - now, delay, 1);
    platform::Event activate("activate");
    campaign->onActivate(activate);
    EXPECT_FALSE(State::get_inPause());
}

TEST_F(StateStrategicBackgroundTest, SimulatedBattles) {
    startCampaign();
    // Organised archers beat a lone soldier whose army has just begun organising: the province
    // changes hands and the loser loses its one unit.
    clock->advanceMs(3600'000);
    // Restarted after the hour has passed, so cpuB has just begun to organise while cpuA's timer
    // has run for the whole hour. Advancing the clock later would let both sides organise.
    cpuB->strategicInfo->get_actionTimer().reset();
    cpuB->strategicInfo->get_actionTimer().start(1);
    give(cpuA, "ARCHER", 6);
    give(cpuB, "SOLDIER", 1);
    cpuA->strategicInfo->idleEngine->globalNetIncomeRate = 2;
    const double money = cpuA->strategicInfo->idleEngine->get_money();
    const int archers =
        cpuA->strategicInfo->getResourceCount("ARCHER") + cpuA->strategicInfo->getResourceCount("SOLDIER");
    campaign->processSimulatedBattle(cpuA, cpuB, "P3");
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getOwner("P3"), cpuA);
    EXPECT_EQ(cpuB->strategicInfo->getResourceCount("SOLDIER"), 0);
    const int lost = archers - cpuA->strategicInfo->getResourceCount("ARCHER") -
                     cpuA->strategicInfo->getResourceCount("SOLDIER");
    // Seeded: the winner loses one of its units (one or two may go) and loots about 362 s of its net income
    // (between 360 and 900 s).
    EXPECT_EQ(lost, 1);
    const double earned = cpuA->strategicInfo->idleEngine->get_money() - money;
    // This is 361.81 s of income at a rate of 2. The figure follows from the seed and from the
    // draws made before the money, so one more or one fewer draw in the battle changes it.
    EXPECT_NEAR(earned, 723.62878332049115, 1e-9);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"AIDirector::EVENT_PROVINCE_CONQUERED|",
                                                   "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB"}));
    log.lines.clear();
    provinces::ProvincesManager::get_instance().assignProvince(cpuB, "P3", false);
    // A defender without units (it lost its soldier above) loses the province to any army, which
    // loses one or two of the units it sent.
    auto armyOf = [](factions::FactionMember* m) {
        return m->strategicInfo->getResourceCount("ARCHER") + m->strategicInfo->getResourceCount("SOLDIER");
    };
    ASSERT_EQ(armyOf(cpuB), 0);
    const int before = armyOf(cpuA);
    campaign->processSimulatedBattle(cpuA, cpuB, "P3");
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getOwner("P3"), cpuA);
    EXPECT_GE(before - armyOf(cpuA), 1);
    EXPECT_LE(before - armyOf(cpuA), 2);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"AIDirector::EVENT_PROVINCE_CONQUERED|",
                                                   "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB"}));
}

TEST_F(StateStrategicBackgroundTest, LossesAreDrawnRoundedBetweenTheirBounds) {
    const std::tuple<int, int, double, int> cases[] = {
        {1, 1, 0.0, 1}, {1, 1, 0.999, 1}, {1, 2, 0.0, 1}, {1, 2, 0.999, 2},
        {0, 3, 0.0, 0}, {0, 3, 0.999, 3}, {1, 0, 0.5, 1}, // a winner that drew nothing: capped later
    };
    // The expected values fit a + (b - a) * r, rounded: 0 to 3 at 0.999 gives 2.997 and so 3,
    // while 1 to 2 at 0 stays 1. With the bounds the wrong way round, 1 to 0 at 0.5 gives 0.5,
    // which rounds up to 1.
    for (auto [a, b, r, expected] : cases)
        EXPECT_EQ(StateStrategicBackground::drawBetween(a, b, r), expected) << a << ".." << b << " r=" << r;
}

TEST_F(StateStrategicBackgroundTest, AnAttackBetweenComputersIsSettledThreeSecondsLater) {
    startCampaign();
    give(cpuA, "SOLDIER", 1);
    ai::strategic::StrategicAttackEvent attack("P3", cpuA, cpuB);
    events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    EXPECT_FALSE(human->strategicInfo->get_canAttack());
    // The steps of 2.9 s and 0.2 s end just before and just after three seconds, which pins the
    // delay between 2.9 and 3.1 s.
    platform::Tweener::instance().advanceTime(2.9);
    EXPECT_TRUE(log.lines.empty());
    platform::Tweener::instance().advanceTime(0.2);
    EXPECT_EQ(log.lines.back(), "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB");
    EXPECT_TRUE(human->strategicInfo->get_canAttack());
    // A campaign destroyed before the delay ends settles nothing, whether it is still held (the
    // state manager lets go of it later) or already gone.
    log.lines.clear();
    events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    campaign->destroy();
    platform::Tweener::instance().advanceTime(5);
    EXPECT_TRUE(log.lines.empty());
    // This event arrives after destroy() while the object is still held, so the campaign must no
    // longer react to the dispatcher.
    events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    campaign.reset();
    platform::Tweener::instance().advanceTime(5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StateStrategicBackgroundTest, AnAttackOnThePlayerWithoutAMapScreenIsDroppedAndTimersRestart) {
    startCampaign();
    ai::strategic::StrategicAttackEvent attack("P1", cpuB, human);
    // With no map there is no way into a battle, so the attack is dropped within the dispatch: the
    // flag and the timer are right at once, before any time has passed. The five seconds then show
    // that nothing was left waiting that could take P1.
    events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    EXPECT_TRUE(human->strategicInfo->get_canAttack());
    EXPECT_TRUE(human->strategicInfo->get_actionTimer().get_started());
    platform::Tweener::instance().advanceTime(5);
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getOwner("P1"), human);
}

TEST_F(StateStrategicBackgroundTest, TheMapComesBackOnTheUpdateAfterItHandedOverToTheCampaign) {
    auto map = std::make_shared<StandInMap>();
    StateStrategicBackground::setMapScreen({[&](auto*, auto*, bool) { return map; }, {}});
    campaign = std::make_shared<StateStrategicBackground>(human, nullptr, false);
    // The manager gets a raw pointer, so root is declared before it and is destroyed after it.
    auto root = std::make_shared<platform::Sprite>();
    zentho::statelib::StateManager manager(root.get());
    manager.init(campaign, zentho::gamestate::GameStateManager::get_instance().get_gameState(), false);
    // Returns how many members one manager update advanced, which separates frames in which the
    // campaign ran from the one spent on the switch.
    auto frame = [&] {
        const int before = ticks();
        manager.update();
        return ticks() - before;
    };
    EXPECT_EQ(frame(), 1); // opens the map, then runs beneath it
    EXPECT_EQ(manager.currentState(), map);
    EXPECT_TRUE(campaign->isMapCurrent());
    map->code = State::SWITCH_WITH_PREVIOUS; // an own-castle tap or a management button
    // The map's code is handled in this frame and the campaign becomes current, but its own update
    // waits for the next one, so nobody advances.
    EXPECT_EQ(frame(), 0);
    EXPECT_EQ(manager.currentState(), campaign);
    EXPECT_FALSE(campaign->isMapCurrent());
    EXPECT_EQ(frame(), 1); // gives the map back and still advances one member
    EXPECT_EQ(manager.currentState(), map);
    EXPECT_EQ(map->shown, 2);
    EXPECT_TRUE(campaign->isMapCurrent());
    EXPECT_EQ(frame(), 1);
    EXPECT_EQ(manager.currentState(), map);
}

TEST_F(StateStrategicBackgroundTest, AnAttackOnThePlayerBecomesABattleOnlyThroughTheCurrentMap) {
    // What happens between the announcement and the end of the delay. All cases dispatch the same
    // attack; they differ in which state is current, or whether there is a campaign at all, when
    // the delay runs out.
    enum class Meanwhile { NOTHING, MAP_HANDED_OVER, HANDED_OVER_AND_BACK, CAMPAIGN_DESTROYED };
    const struct {
        const char* name;
        Meanwhile meanwhile;
        bool battle;
    } cases[] = {
        {"the map stays current", Meanwhile::NOTHING, true},
        {"the map handed over and the delay ends first", Meanwhile::MAP_HANDED_OVER, false},
        {"the map handed over and came back", Meanwhile::HANDED_OVER_AND_BACK, true},
        {"the campaign ended meanwhile", Meanwhile::CAMPAIGN_DESTROYED, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> battles;
        auto map = std::make_shared<StandInMap>();
        // Both hooks hold references to locals of this pass, so the campaign is reset before the
        // body ends, and the next pass or TearDown replaces the hooks. The first hook supplies the
        // map, the second one starts a battle from it.
        StateStrategicBackground::setMapScreen(
            {[&](auto*, auto*, bool) { return map; },
             [&](State& target, auto* player, auto* attacker, auto* defender, const std::string& province) {
                 EXPECT_EQ(&target, map.get());
                 battles.push_back(player->id + ":" + attacker->id + ">" + province + ">" + defender->id);
             }});
        startCampaign();
        ASSERT_EQ(campaign->update(), State::NEXT);
        platform::TraceCapture traces;
        ai::strategic::StrategicAttackEvent attack("P1", cpuB, human);
        events::MainEventDispatcher::get_instance().dispatchEvent(attack);
        EXPECT_FALSE(human->strategicInfo->get_canAttack());
        // 1.5 s is before the delay's end and the further 0.6 s goes past it, so the meanwhile
        // steps fall inside the wait and the checks after it see the outcome.
        platform::Tweener::instance().advanceTime(1.5);
        if (c.meanwhile != Meanwhile::NOTHING && c.meanwhile != Meanwhile::CAMPAIGN_DESTROYED)
            campaign->show(); // what the state manager does on the map's switch
        if (c.meanwhile == Meanwhile::HANDED_OVER_AND_BACK) {
            // After show() the next update hands the map back, which makes the map current again
            // before the delay ends, so the battle still takes place.
            EXPECT_EQ(campaign->update(), State::SWITCH_WITH_PREVIOUS);
        }
        if (c.meanwhile == Meanwhile::CAMPAIGN_DESTROYED) campaign->destroy();
        EXPECT_TRUE(battles.empty());
        platform::Tweener::instance().advanceTime(0.6);
        if (c.battle) {
            EXPECT_EQ(battles, std::vector<std::string>{"human:cpuB>P1>human"});
            EXPECT_TRUE(human->strategicInfo->get_canAttack());
            // The battle's own switch ends the campaign: nothing is restarted here.
            EXPECT_FALSE(human->strategicInfo->get_actionTimer().get_started());
            EXPECT_FALSE(cpuB->strategicInfo->get_actionTimer().get_started());
        } else {
            EXPECT_TRUE(battles.empty());
        }
        if (c.meanwhile == Meanwhile::MAP_HANDED_OVER) {
            // Dropped as the no-attack cheat drops it: the campaign goes on with its timers running.
            EXPECT_TRUE(traces.contains("the attack on the player is dropped"));
            EXPECT_TRUE(human->strategicInfo->get_canAttack());
            EXPECT_TRUE(human->strategicInfo->get_actionTimer().get_started());
            EXPECT_TRUE(cpuB->strategicInfo->get_actionTimer().get_started());
        }
        if (c.meanwhile == Meanwhile::CAMPAIGN_DESTROYED) {
            // The delayed defence went with the campaign: it neither fights nor restarts anything.
            EXPECT_FALSE(traces.contains("dropped"));
            EXPECT_FALSE(human->strategicInfo->get_canAttack());
            EXPECT_FALSE(human->strategicInfo->get_actionTimer().get_started());
        } else {
            campaign->destroy();
        }
        campaign.reset();
        // The flag belongs to the member, which outlives the campaign. Clearing it keeps a true
        // from one case from satisfying the check in the next.
        human->strategicInfo->set_canAttack(false);
    }
}

TEST_F(StateStrategicBackgroundTest, AnAttackWithoutADefenderOrProvinceIsIgnored) {
    startCampaign();
    platform::TraceCapture traces;
    const std::tuple<const char*, factions::FactionMember*, factions::FactionMember*> attacks[] = {
        {"P3", cpuA, nullptr}, // a province that had no holder when it was announced
        {"P9", cpuA, cpuB},    // not a province of the scenario
        {"P3", nullptr, cpuB},
    };
    for (auto [province, attacker, defender] : attacks) {
        ai::strategic::StrategicAttackEvent attack(province, attacker, defender);
        events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    }
    platform::Tweener::instance().advanceTime(5);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(
        std::count_if(traces.lines().begin(), traces.lines().end(),
                      [](const std::string& l) { return l.find("it is ignored") != std::string::npos; }),
        3);
    // Nothing was stopped on their account.
    EXPECT_TRUE(human->strategicInfo->get_actionTimer().get_started());
    EXPECT_TRUE(cpuA->strategicInfo->get_actionTimer().get_started());
    // A simulated battle asked for without a defender is not fought and leaves the timers running.
    campaign->stopAll();
    // Everything was stopped just before, so a running timer afterwards shows that the refused
    // battle restarted it.
    campaign->processSimulatedBattle(cpuA, nullptr, "P3");
    EXPECT_TRUE(cpuA->strategicInfo->get_actionTimer().get_started());
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getOwner("P3"), cpuB);
}

TEST_F(StateStrategicBackgroundTest, SimulatedBattleTable) {
    startCampaign();
    // Unit prototypes draw chance when first built: build them before the draws are scripted.
    factions::StrategicInfoUtils::simulateBattleBetween({"SOLDIER"}, {"ARCHER"}, 0, 0);
    auto random = std::make_shared<testsupport::ScriptedRandom>(0.0);
    platform::Services::setRandom(random);
    testsupport::BusLog events;
    events.listen(events::TextMessageEvent::EVENT_TEXT_MESSAGE, [](platform::Event& e) {
        auto& m = static_cast<events::TextMessageEvent&>(e);
        return m.from->id + ":" + m.message;
    });
    events.listen(ai::strategic::AIDirector::EVENT_PROVINCE_CONQUERED, [](platform::Event& e) {
        return static_cast<ai::strategic::ProvinceConqueredEvent&>(e).provinceId;
    });
    events.listen(ai::strategic::AIDirector::EVENT_STRATEGIC_ATTACK_ENDED, [](platform::Event& e) {
        auto& m = static_cast<ai::strategic::StrategicAttackEndedEvent&>(e);
        return m.attacker->id + ">" + m.provinceId + ">" + m.defender->id;
    });
    using Army = std::map<std::string, int>;
    const std::vector<std::string> conquered{"TextMessageEvent::EVENT_TEXT_MESSAGE|cpuA:Conquered P3",
                                             "AIDirector::EVENT_PROVINCE_CONQUERED|P3",
                                             "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB"};
    // A defence changes no owner, so there is no conquest event between the message and the end of
    // the attack.
    const std::vector<std::string> defended{"TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Defended P3",
                                            "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB"};
    // cpuA attacks cpuB's P3 with its army fully organised (+0.5) against one that has just begun
    // organising (-0.5). Against the defender's answer (always at +1, +1) attacking archers beat
    // soldiers and lose to archers; attacking soldiers beat soldiers and lose to archers. r: the
    // draws of the winner's loss, the loser's loss and the conquest's money, after the draws that
    // pick the fighters (each pick takes the first unit of the stock, soldiers before archers).
    const struct {
        const char* name;
        Army attacker, defender;
        // rWinner picks a loss between one and two: 0 gives 1, 0.5 gives 1.5 and so 2 (three
        // soldiers leave one), 0.999 gives 2. rLoser runs from the winner's loss to three: at
        // 0.999 eight soldiers lose 3 and 5 are left, while at 0 after a winner's loss of 2 six
        // become 4. A loss is capped by the units drawn, so the lone archer of the tie row loses
        // one.
        double rWinner, rLoser, rMoney, income;
        const char* owner;
        // Just the kinds named here are compared, so an empty map checks nothing; the tie row
        // names both to show that the soldier is lost and the archer stays.
        Army attackerLeft, defenderLeft;
        // The income times 360 + 540 * rMoney, paid to an attacker that conquers: 2 * (360 + 270)
        // = 1260 in the first row. A successful defence leaves 0, although its rows have an income
        // of 5.
        double money;
        const std::vector<std::string>& events;
    } cases[] = {
        {"the attacker wins on score",
         {{"ARCHER", 2}},
         {{"SOLDIER", 1}},
         0,
         0,
         0.5,
         2,
         "cpuA",
         {{"ARCHER", 1}},
         {{"SOLDIER", 0}},
         2 * (360 + 270),
         conquered},
        {"a tie goes to the attacker",
         {{"ARCHER", 1}},
         {{"SOLDIER", 1}, {"ARCHER", 1}},
         0.5,
         0,
         0,
         0,
         "cpuA",
         {{"ARCHER", 0}},
         {{"SOLDIER", 0}, {"ARCHER", 1}},
         0,
         conquered},
        {"two losses at most for the winner",
         {{"ARCHER", 3}},
         {{"SOLDIER", 2}},
         0.999,
         0.999,
         0.999,
         1,
         "cpuA",
         {{"ARCHER", 1}},
         {{"SOLDIER", 0}},
         360 + 540 * 0.999,
         conquered},
        {"the loser loses at least the winner's loss",
         {{"ARCHER", 6}},
         {{"SOLDIER", 6}},
         0.999,
         0,
         0,
         0,
         "cpuA",
         {{"ARCHER", 4}},
         {{"SOLDIER", 4}},
         0,
         conquered},
        {"a defender without units loses the province without a fight",
         {{"SOLDIER", 3}},
         {},
         0.5,
         0.999,
         0,
         5,
         "cpuA",
         {{"SOLDIER", 1}},
         {},
         5 * 360,
         conquered},
        {"the defender wins on score",
         {{"SOLDIER", 1}},
         {{"ARCHER", 2}},
         0.999,
         0,
         0,
         5,
         "cpuB",
         {{"SOLDIER", 0}},
         {{"ARCHER", 0}},
         0,
         defended},
        {"only drawn units are lost, three at most",
         {{"SOLDIER", 8}},
         {{"ARCHER", 1}},
         0,
         0.999,
         0,
         5,
         "cpuB",
         {{"SOLDIER", 5}},
         {{"ARCHER", 0}},
         0,
         defended},
    };
    auto& provinces = provinces::ProvincesManager::get_instance();
    // A side draws once per fighter and sends at most SIMULATED_UNITS of them, so this is the
    // number of draws its picks use up.
    auto armySize = [](const Army& army) {
        int n = 0;
        for (const auto& [unit, count] : army)
            n += count;
        return std::min(n, StateStrategicBackground::SIMULATED_UNITS);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier row may have given P3 to cpuA, so the holder is set back before each battle.
        provinces.assignProvince(cpuB, "P3", false);
        // Both kinds are set for both members, with 0 for a kind the row does not name, which
        // removes what the previous row left.
        for (auto [member, army] : {std::pair{cpuA, &c.attacker}, std::pair{cpuB, &c.defender}})
            for (const char* unit : {"SOLDIER", "ARCHER"})
                setStock(member, unit, army->count(unit) ? army->at(unit) : 0);
        auto& attackerTimer = cpuA->strategicInfo->get_actionTimer();
        auto& defenderTimer = cpuB->strategicInfo->get_actionTimer();
        attackerTimer.reset();
        defenderTimer.reset();
        // The order matters: the attacker's 60 s period runs out in the clock step below, and the
        // defender's starts after it, so one is fully organised and the other not at all. Starting
        // both before the step would remove the difference.
        attackerTimer.start(1); // 60 s
        clock->advanceMs(60'000);
        defenderTimer.start(1);
        auto& engine = *cpuA->strategicInfo->idleEngine;
        engine.set_money(0);
        engine.globalNetIncomeRate = c.income;
        // Any draw picks a side's only kind of unit.
        random->draws.assign(static_cast<std::size_t>(armySize(c.attacker) + armySize(c.defender)), 0.0);
        // These three follow the zeros for the picks. One zero too many would be read as the
        // winner's loss and shift the rest; one too few would let a pick use it up.
        for (double r : {c.rWinner, c.rLoser, c.rMoney})
            random->draws.push_back(r);
        events.lines.clear();
        campaign->processSimulatedBattle(cpuA, cpuB, "P3");
        EXPECT_EQ(provinces.getOwner("P3")->id, c.owner);
        for (auto [member, left] : {std::pair{cpuA, &c.attackerLeft}, std::pair{cpuB, &c.defenderLeft}})
            for (const auto& [unit, count] : *left)
                EXPECT_EQ(member->strategicInfo->getResourceCount(unit), count) << member->id << " " << unit;
        EXPECT_NEAR(engine.get_money(), c.money, 1e-9);
        EXPECT_EQ(events.lines, c.events);
        // Both sides begin a new organisation period and every director runs again.
        EXPECT_TRUE(cpuA->strategicInfo->get_actionTimer().get_started());
        EXPECT_TRUE(cpuB->strategicInfo->get_actionTimer().get_started());
    }
}

TEST_F(StateStrategicBackgroundTest, SuspensionNotificationTable) {
    using settings::DifficultyMode;
    // DUE has run past its 60 s but still counts as started, and gets no organisation notice.
    // STOPPED_AFTER_DUE passes the same moment and is then stopped, and does get one after 900 s.
    enum class Organisation { RUNNING, LONG, DUE, STOPPED_AFTER_DUE };
    const struct {
        const char* name;
        DifficultyMode difficulty;
        Organisation organisation;
        int soldiers, archers;             // training: 30 and 50 time units each
        // Id 0 is the organisation and id 1 the training. Ten archers take 500 units, which become
        // 500 s on Normal and 1000 s on Iron Man, while four soldiers take 120 and are raised to
        // 300 s.
        std::vector<std::string> expected; // "<id>@<seconds>" before the three reminders
    } cases[] = {
        {"a running timer, nothing training",
         DifficultyMode::DIFFICULT_NORMAL,
         Organisation::RUNNING,
         0,
         0,
         {"0@900"}},
        {"a long organisation wait keeps its length",
         DifficultyMode::DIFFICULT_NORMAL,
         Organisation::LONG,
         0,
         0,
         {"0@960"}},
        {"a due timer still started", DifficultyMode::DIFFICULT_NORMAL, Organisation::DUE, 0, 0, {}},
        {"a timer stopped after it came due",
         DifficultyMode::DIFFICULT_NORMAL,
         Organisation::STOPPED_AFTER_DUE,
         0,
         0,
         {"0@900"}},
        {"120 units on Normal", DifficultyMode::DIFFICULT_NORMAL, Organisation::DUE, 4, 0, {"1@300"}},
        {"500 units on Normal", DifficultyMode::DIFFICULT_NORMAL, Organisation::DUE, 0, 10, {"1@500"}},
        {"500 units on Easy", DifficultyMode::DIFFICULT_EASY, Organisation::DUE, 0, 10, {"1@300"}},
        {"500 units on Iron Man",
         DifficultyMode::DIFFICULT_IRONMAN,
         Organisation::RUNNING,
         0,
         10,
         {"0@900", "1@1000"}},
    };
    auto device = std::make_shared<RecordingDevice>();
    zentho::facades::LocalNotificationsFacade::setDevice(device);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        record()->get_settings().difficulty = c.difficulty;
        startCampaign();
        auto& timer = human->strategicInfo->get_actionTimer();
        // The campaign has already started this timer, so it is reset before the case gives it its
        // own length.
        timer.reset();
        timer.start(c.organisation == Organisation::LONG ? 16 : 1); // 60 s per level
        if (c.organisation == Organisation::DUE || c.organisation == Organisation::STOPPED_AFTER_DUE)
            clock->advanceMs(61'000);
        if (c.organisation == Organisation::STOPPED_AFTER_DUE) timer.stop();
        auto& engine = *human->strategicInfo->idleEngine;
        engine.set_money(1e6);
        for (auto [unit, count] : {std::pair{"SOLDIER", c.soldiers}, std::pair{"ARCHER", c.archers}})
            for (int i = 0; i < count; ++i)
                ASSERT_GE(engine.produce(unit), 0);
        platform::Event deactivate("deactivate");
        campaign->onDeactivate(deactivate);
        std::vector<std::string> scheduled;
        const double now = platform::Services::clock().wallSeconds();
        for (auto [id, due] : device->scheduled)
            scheduled.push_back(std::to_string(id) + "@" + std::to_string(std::llround(due - now)));
        auto expected = c.expected;
        // The reminders keep the ids 2 to 4 even where id 0 or 1 is missing, so an id names the
        // kind of notice and not its place in the list.
        for (const char* reminder : {"2@82800", "3@601200", "4@2588400"})
            expected.push_back(reminder);
        EXPECT_EQ(scheduled, expected);
        platform::Event activate("activate");
        // Lifts the pause that the suspension set; it is static and would carry over into the next
        // case.
        campaign->onActivate(activate);
        campaign->destroy();
        campaign.reset();
        clock->advanceMs(7200'000); // the queue empties for the next case
        // The engine belongs to the member and outlives the campaign, so a queue left over here
        // would lengthen the training time of the next case.
        engine.update();
        ASSERT_EQ(engine.getTrainingTimeLeft(), 0);
    }
}

} // namespace
