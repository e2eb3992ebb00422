#include "../support/CampaignFixture.h"

#include "../UnitTableFixture.h"
#include "currentGame/ai/idle/IdleAIDirector.h"
#include "currentGame/ai/strategic/AIDirector.h"
#include "currentGame/ai/strategic/ProvinceConqueredEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEndedEvent.h"
#include "currentGame/ai/strategic/StrategicAttackEvent.h"
#include "currentGame/ai/strategic/StrategicBehaviour.h"
#include "currentGame/ai/tactic/BaseAIDirector.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/factions/info/utils/StrategicInfoUtils.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "currentGame/media/MediaPlayer.h"
#include "zentho/media/MediaElement.h"
#include "zentho/utils/ActionTimerComponent.h"

using namespace currentGame;
using ai::idle::AIIdleUpgradeType;
using ai::strategic::StrategicAttackEvent;

namespace {

class DirectorsTest : public testsupport::CampaignFixture {
protected:
    void SetUp() override {
        CampaignFixture::SetUp();
        buildMembersWithUnits({
            {.id = "SOLDIER", .soft = 4, .defence = 3},
            {.id = "ARCHER", .soft = 9, .defence = 3},
        });
    }
    // A computer member started with these provinces and money; its planner is the one init made.
    ai::idle::IdleAIDirector& planner(factions::FactionMember* member,
                                      std::initializer_list<const char*> provinces, double money) {
        member->strategicInfo->init();
        for (auto* p : provinces)
            member->strategicInfo->assignProvince(p, false);
        member->strategicInfo->idleEngine->set_money(money);
        member->strategicInfo->idleEngine->init();
        member->strategicInfo->idleEngine->update();
        return dynamic_cast<ai::idle::IdleAIDirector&>(*member->strategicInfo->idleAIDirector);
    }
};

TEST_F(DirectorsTest, WithoutIncomeThePlannerBuysTheCheapestInfrastructure) {
    auto& director = planner(cpuA, {"P1"}, 5);
    auto& engine = *cpuA->strategicInfo->idleEngine;
    director.update(); // plans
    ASSERT_TRUE(director.get_plan());
    EXPECT_EQ(director.get_plan()->id, "MINE");
    EXPECT_EQ(director.get_plan()->type, AIIdleUpgradeType::INFRASTRUCTURE);
    director.update(); // 5 < 10, and without an army a building it cannot pay for is not waited for
    EXPECT_FALSE(director.get_plan());
    engine.set_money(10);
    director.update();
    director.update(); // plans, then buys: never both in one update
    EXPECT_EQ(engine.getInfrastructureStatus("MINE")->owned, 1);
    EXPECT_DOUBLE_EQ(engine.get_money(), 0);
}

TEST_F(DirectorsTest, ABeginnerGetsItsFirstUnitsFreeAndLaterPaysForThem) {
    auto& engine = *cpuA->strategicInfo->idleEngine;
    auto& director = planner(cpuA, {"P1", "P2"}, 1000);
    engine.getInfrastructureStatus("MINE")->owned = 1;
    engine.upgradeFactory("TOWN"); // soldiers trainable
    engine.update();
    ASSERT_GT(engine.globalIncomeRate, 0);
    const double money = engine.get_money();
    director.update();
    ASSERT_TRUE(director.get_plan());
    EXPECT_EQ(director.get_plan()->type, AIIdleUpgradeType::UNIT); // rating 0 without an army
    director.update();
    EXPECT_EQ(cpuA->strategicInfo->getResourceCount("SOLDIER"), 1);
    EXPECT_DOUBLE_EQ(engine.get_money(), money);
    for (int i = 0; i < 3; ++i)
        engine.forceProductCreation("SOLDIER");
    ASSERT_TRUE(engine.get_hasArmy());
    // With an army a planned unit goes through the queue and is paid for.
    ai::idle::IdleAIDirector fresh(&engine, cpuA);
    int produced = 0;
    for (int i = 0; i < 20 && produced == 0; ++i) {
        fresh.update();
        produced = engine.getProducingCount("SOLDIER");
    }
    EXPECT_EQ(produced, 1);
    EXPECT_LT(engine.get_money(), money);
}

TEST_F(DirectorsTest, TiesGoToTheFirstCandidateInRegistryOrder) {
    const std::vector<std::string> ids{"a", "b", "c"};
    auto best = ai::idle::IdleAIDirector::chooseMinRating(ids, [](const std::string& id) {
        if (id == "a") return std::optional<ai::idle::UpgradeRating>();
        return std::optional<ai::idle::UpgradeRating>(
            ai::idle::UpgradeRating{id, AIIdleUpgradeType::UNIT, 1, 2});
    });
    ASSERT_TRUE(best);
    EXPECT_EQ(best->id, "b");
}

TEST_F(DirectorsTest, InvasionRulesAndDrawsFollowTheirTables) {
    using ai::strategic::InvasionInferenceEngine;
    using types::AttackProbability;
    using types::ProvinceResourceStatus;
    using types::WinProbability;
    EXPECT_EQ(
        InvasionInferenceEngine::processRule(WinProbability::HIGH, ProvinceResourceStatus::HAS_NEW_RESOURCES),
        AttackProbability::HIGH);
    EXPECT_EQ(
        InvasionInferenceEngine::processRule(WinProbability::LOW, ProvinceResourceStatus::NO_NEW_RESOURCES),
        AttackProbability::NONE);
    EXPECT_EQ(
        InvasionInferenceEngine::processRule(WinProbability::LOW, ProvinceResourceStatus::PLAYER_CONTROLLED),
        AttackProbability::LOW);
    EXPECT_EQ(
        InvasionInferenceEngine::processRule(WinProbability::NONE, ProvinceResourceStatus::HAS_NEW_RESOURCES),
        AttackProbability::NONE);
}

class CampaignAttackTest : public DirectorsTest {
protected:
    void SetUp() override {
        DirectorsTest::SetUp();
        factions::FactionsManager::get_instance().initAllStrategicInfos();
        auto& provinces = provinces::ProvincesManager::get_instance();
        // cpuB holds P4 (ROCK) next to cpuA's P2, which would bring it WOOD.
        provinces.assignProvince(cpuA, "P2", false);
        provinces.assignProvince(cpuB, "P4", false);
        for (int i = 0; i < 6; ++i)
            cpuB->strategicInfo->idleEngine->forceProductCreation("ARCHER");
        cpuB->strategicInfo->get_actionTimer().start(1); // one minute
        log.listen(events::TextMessageEvent::EVENT_TEXT_MESSAGE, [](platform::Event& e) {
            auto& m = static_cast<events::TextMessageEvent&>(e);
            return m.from->id + ":" + m.message;
        });
        log.listen(StrategicAttackEvent::EVENT_STRATEGIC_ATTACK, [](platform::Event& e) {
            auto& a = static_cast<StrategicAttackEvent&>(e);
            return a.attacker->id + ">" + a.provinceId + ">" + a.defender->id;
        });
    }
    ai::strategic::AIDirector& director() { return *cpuB->strategicInfo->aiDirector; }
    // Lets checks run, a minute apart, until one announces an attack.
    bool announce() {
        for (int i = 0; i < 200 && !director().isGoingToAttack(); ++i) {
            clock->advanceMs(60'000);
            director().update();
        }
        return director().isGoingToAttack();
    }
    testsupport::BusLog log;
};

TEST_F(CampaignAttackTest, AnAnnouncedAttackStartsThreeSecondsLater) {
    ASSERT_TRUE(announce());
    EXPECT_EQ(log.lines,
              std::vector<std::string>{"TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Preparing to attack..."});
    platform::Tweener::instance().advanceTime(2.9);
    EXPECT_EQ(log.lines.size(), 1u);
    platform::Tweener::instance().advanceTime(0.2);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Preparing to attack...",
                                        "AIDirector::EVENT_STRATEGIC_ATTACK|cpuB>P2>cpuA",
                                        "TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Attacking P2!!"}));
    EXPECT_FALSE(director().isGoingToAttack());
}

TEST_F(CampaignAttackTest, AnyAttackOnTheBusCancelsTheAnnouncedOne) {
    ASSERT_TRUE(announce());
    StrategicAttackEvent other("P1", cpuA, human);
    events::MainEventDispatcher::get_instance().dispatchEvent(other);
    platform::Tweener::instance().advanceTime(3.1);
    EXPECT_EQ(log.lines.size(), 2u); // the announcement and the other attack only
}

TEST_F(CampaignAttackTest, NoCheckRunsWhileAttacksAreOffOrTheTimerIsStopped) {
    settings::StaticSettings::AI_CAN_ATTACK = false;
    EXPECT_FALSE(announce());
    settings::StaticSettings::AI_CAN_ATTACK = true;
    director().stop();
    EXPECT_FALSE(announce());
    EXPECT_TRUE(log.lines.empty());
    director().resume(); // a due timer is re-armed 20 to 60 s ahead
    EXPECT_TRUE(cpuB->strategicInfo->get_actionTimer().get_started());
    EXPECT_TRUE(announce());
}

TEST_F(CampaignAttackTest, TheTutorialProvinceIsNeverInvaded) {
    auto& provinces = provinces::ProvincesManager::get_instance();
    provinces.assignProvince(human, "P1", false);
    provinces.assignProvince(cpuB, "P2", false);
    provinces.assignProvince(cpuB, "P3", false);
    // cpuB holds every other province: its only enemy neighbour is the player's P1.
    EXPECT_EQ(factions::StrategicInfoUtils::getAttackableProvinces(*cpuB), std::vector<std::string>{"P1"});
    EXPECT_FALSE(announce());
}

TEST(CampaignAttackEventsTest, CarryTheirFixedTypes) {
    EXPECT_EQ(StrategicAttackEvent("P2", nullptr, nullptr).type(), "AIDirector::EVENT_STRATEGIC_ATTACK");
    EXPECT_EQ(ai::strategic::StrategicAttackEndedEvent("P2", nullptr, nullptr, nullptr).type(),
              "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED");
    ai::strategic::ProvinceConqueredEvent conquered("P2");
    EXPECT_EQ(conquered.type(), "AIDirector::EVENT_PROVINCE_CONQUERED");
    EXPECT_EQ(static_cast<ai::strategic::ProvinceConqueredEvent&>(*conquered.clone()).provinceId, "P2");
}

TEST(BattleDirectorTest, StartsListeningOnceAndStopsForgetsTheBattle) {
    ai::tactic::BaseAIDirector director(nullptr);
    int clicks = 0;
    director.start([&](graph::Center*) { ++clicks; }, [] {}, nullptr, nullptr);
    director.start([&](graph::Center*) { ++clicks; }, [] {}, nullptr, nullptr);
    EXPECT_TRUE(director.isStarted());
    EXPECT_TRUE(director.get_eventDispatcher().hasEventListener(ai::tactic::BaseAIDirector::EVENT_UNLOCK));
    platform::Event unlock(ai::tactic::BaseAIDirector::EVENT_UNLOCK);
    director.get_eventDispatcher().dispatchEvent(unlock); // the base plays nothing
    director.stop();
    EXPECT_FALSE(director.isStarted());
    director.destroy();
    EXPECT_FALSE(director.get_eventDispatcher().hasEventListener(ai::tactic::BaseAIDirector::EVENT_UNLOCK));
    EXPECT_EQ(clicks, 0);
}

} // namespace
