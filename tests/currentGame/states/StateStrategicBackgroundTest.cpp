#include "currentGame/states/StateStrategicBackground.h"

#include "../UnitTableFixture.h"
#include "../support/CampaignFixture.h"
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/StrategicAttackEndedEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/events/FactionMemberEvent.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/notifications/DeviceNotifications.h"
#include "zentho/facades/LocalNotificationsFacade.h"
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
    void cancelAll() override { scheduled.clear(); }
    void setResumeHandler(ResumeHandler) override {}
    std::vector<std::pair<int, double>> scheduled;
};

class StateStrategicBackgroundTest : public testsupport::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        buildMembersWithUnits({
            {.id = "SOLDIER", .soft = 4, .defence = 3},
            {.id = "ARCHER", .soft = 9, .defence = 3},
        });
        auto& factions = factions::FactionsManager::get_instance();
        for (auto* member : factions.getAllMembers())
            member->strategicInfo->init();
        factions.preAssignProvinces();
        zentho::statelib::State::resetPause();
        for (const char* type : {ai::strategic::AIDirector::EVENT_PROVINCE_CONQUERED,
                                 FactionMemberEvent::EVENT_FACTION_MEMBER_WON_ALL_PROVINCES})
            log.listen(type, [](platform::Event&) { return std::string(); });
        // Only the simulated battle's own message: the economies report their training too.
        defended += events::MainEventDispatcher::get_instance().addEventListener(
            events::TextMessageEvent::EVENT_TEXT_MESSAGE, [this](platform::Event& e) {
                auto& m = static_cast<events::TextMessageEvent&>(e);
                if (m.message.rfind("Defended ", 0) == 0) log.lines.push_back(m.from->id + ":" + m.message);
            });
        log.listen(ai::strategic::AIDirector::EVENT_STRATEGIC_ATTACK_ENDED, [](platform::Event& e) {
            auto& m = static_cast<ai::strategic::StrategicAttackEndedEvent&>(e);
            return m.attacker->id + ">" + m.provinceId + ">" + m.defender->id;
        });
    }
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
    void startCampaign() {
        campaign = std::make_shared<StateStrategicBackground>(human, nullptr, false);
        campaign->init(std::make_shared<platform::Sprite>());
    }
    void give(factions::FactionMember* member, const char* unit, int count) {
        for (int i = 0; i < count; ++i)
            member->strategicInfo->idleEngine->forceProductCreation(unit);
    }
    std::shared_ptr<StateStrategicBackground> campaign;
    testsupport::BusLog log;
    platform::Subscriptions defended;
};

TEST_F(StateStrategicBackgroundTest, BuildingItClearsThePendingBattleAndInvasionInMemoryOnly) {
    record()->battleInProgress = gamestate::BattleInProgress{"cpuB", "human", "P1"};
    record()->invadingFromScenario = "FROZEN";
    zentho::gamestate::GameStateManager::get_instance().save();
    startCampaign();
    EXPECT_FALSE(record()->battleInProgress || record()->invadingFromScenario);
    zentho::gamestate::GameStateManager::get_instance().load();
    EXPECT_TRUE(record()->battleInProgress && record()->invadingFromScenario);
}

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
    EXPECT_NEAR(device->scheduled[0].second - now, std::max(left, 900.0), 1);
    for (auto [delay, index] : {std::pair{82800.0, 1}, {601200.0, 2}, {2588400.0, 3}})
        EXPECT_NEAR(device->scheduled[static_cast<std::size_t>(index)].second - now, delay, 1);
    platform::Event activate("activate");
    campaign->onActivate(activate);
    EXPECT_FALSE(State::get_inPause());
}

TEST_F(StateStrategicBackgroundTest, SimulatedBattles) {
    startCampaign();
    // A defender without units loses nothing and holds the province.
    give(cpuA, "SOLDIER", 2);
    const int provincesBefore = static_cast<int>(cpuB->strategicInfo->get_provinces().size());
    campaign->processSimulatedBattle(cpuA, cpuB, "P3");
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getOwner("P3"), cpuB);
    EXPECT_EQ(static_cast<int>(cpuB->strategicInfo->get_provinces().size()), provincesBefore);
    // The seeded draw takes both of the loser's soldiers (it may take one to three, as many as it sent).
    EXPECT_EQ(cpuA->strategicInfo->getResourceCount("SOLDIER"), 0);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"cpuB:Defended P3",
                                                   "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB"}));
    log.lines.clear();
    // Organised archers beat a lone soldier whose army has just begun organising: the province
    // changes hands and the loser loses its one unit.
    clock->advanceMs(3600'000);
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
    // Seeded: the winner loses two of its units (one or two may go) and loots about 825 s of its net income
    // (between 360 and 900 s).
    EXPECT_EQ(lost, 2);
    const double earned = cpuA->strategicInfo->idleEngine->get_money() - money;
    EXPECT_NEAR(earned, 1650.3482301588056, 1e-9);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"AIDirector::EVENT_PROVINCE_CONQUERED|",
                                                   "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB"}));
}

TEST_F(StateStrategicBackgroundTest, LossesAreDrawnRoundedBetweenTheirBounds) {
    const std::tuple<int, int, double, int> cases[] = {
        {1, 1, 0.0, 1}, {1, 1, 0.999, 1}, {1, 2, 0.0, 1}, {1, 2, 0.999, 2},
        {0, 3, 0.0, 0}, {0, 3, 0.999, 3}, {1, 0, 0.5, 1}, // a winner that drew nothing: capped later
    };
    for (auto [a, b, r, expected] : cases)
        EXPECT_EQ(StateStrategicBackground::drawBetween(a, b, r), expected) << a << ".." << b << " r=" << r;
}

TEST_F(StateStrategicBackgroundTest, AnAttackBetweenComputersIsSettledThreeSecondsLater) {
    startCampaign();
    give(cpuA, "SOLDIER", 1);
    ai::strategic::StrategicAttackEvent attack("P3", cpuA, cpuB);
    events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    EXPECT_FALSE(human->strategicInfo->get_canAttack());
    platform::Tweener::instance().advanceTime(2.9);
    EXPECT_TRUE(log.lines.empty());
    platform::Tweener::instance().advanceTime(0.2);
    EXPECT_EQ(log.lines.back(), "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED|cpuA>P3>cpuB");
    EXPECT_TRUE(human->strategicInfo->get_canAttack());
    // A campaign destroyed before the delay ends settles nothing.
    log.lines.clear();
    events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    campaign->destroy();
    campaign.reset();
    platform::Tweener::instance().advanceTime(5);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(StateStrategicBackgroundTest, AnAttackOnThePlayerWithoutAMapScreenIsDroppedAndTimersRestart) {
    startCampaign();
    ai::strategic::StrategicAttackEvent attack("P1", cpuB, human);
    events::MainEventDispatcher::get_instance().dispatchEvent(attack);
    EXPECT_TRUE(human->strategicInfo->get_canAttack());
    EXPECT_TRUE(human->strategicInfo->get_actionTimer().get_started());
    platform::Tweener::instance().advanceTime(5);
    EXPECT_EQ(provinces::ProvincesManager::get_instance().getOwner("P1"), human);
}

} // namespace
