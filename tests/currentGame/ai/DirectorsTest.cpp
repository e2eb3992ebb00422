/*
 * Drives the computer players' directors through a small campaign and checks their decisions. The
 * first tests step the idle planner, which plans in one update and acts in a later one. The
 * campaign attack tests use two separate times: the fake clock decides when a check is due, while
 * the Tweener carries an announcement to its attack, so a test must advance the right one. Attacks
 * and messages are read from a log of bus events. A last test covers the life cycle of the battle
 * director.
 */
#include "../support/CampaignFixture.h"

#include "../../support/ScriptedRandom.h"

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

// Two unit kinds with equal defence, where the archer's soft attack of 9 is far above the
// soldier's 4. The attack tests use this gap to make one army clearly stronger.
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
        // The cast throws std::bad_cast if the member has another kind of director, which fails
        // the test. The director stays owned by the member's strategic info.
        return dynamic_cast<ai::idle::IdleAIDirector&>(*member->strategicInfo->idleAIDirector);
    }
};

// Traces the price of a MINE, which is 10. With 5 the plan is made and then dropped; with 10 one
// update plans, the next buys, and the money ends at 0.
TEST_F(DirectorsTest, WithoutIncomeThePlannerBuysTheCheapestInfrastructure) {
    auto& director = planner(cpuA, {"P1"}, 5);
    auto& engine = *cpuA->strategicInfo->idleEngine;
    director.update(); // plans
    // Fatal, because the plan is dereferenced in the lines after it.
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
    // The mine gives the income that sets this case apart from the one without income. The engine
    // must update before the rate shows it.
    engine.getInfrastructureStatus("MINE")->owned = 1;
    engine.upgradeFactory("TOWN"); // soldiers trainable
    engine.update();
    ASSERT_GT(engine.globalIncomeRate, 0);
    const double money = engine.get_money();
    director.update();
    ASSERT_TRUE(director.get_plan());
    EXPECT_EQ(director.get_plan()->type, AIIdleUpgradeType::UNIT); // rating 0 without an army
    director.update();
    // The free unit is in the stock right after the update that carries out the plan, and the
    // money has not moved.
    EXPECT_EQ(cpuA->strategicInfo->getResourceCount("SOLDIER"), 1);
    EXPECT_DOUBLE_EQ(engine.get_money(), money);
    // Three more soldiers are put straight into the stock, which is enough for the engine to
    // report an army.
    for (int i = 0; i < 3; ++i)
        engine.forceProductCreation("SOLDIER");
    ASSERT_TRUE(engine.get_hasArmy());
    // With an army a planned unit goes through the queue and is paid for.
    ai::idle::IdleAIDirector fresh(&engine, cpuA);
    // The planner may choose other upgrades first, and planning and buying take separate updates,
    // so it gets up to 20 of them. The loop stops as soon as a soldier is in production, before a
    // second can be queued.
    int produced = 0;
    for (int i = 0; i < 20 && produced == 0; ++i) {
        fresh.update();
        produced = engine.getProducingCount("SOLDIER");
    }
    EXPECT_EQ(produced, 1);
    // Only a drop is asked for, since other purchases on the way may have cost money as well.
    EXPECT_LT(engine.get_money(), money);
}

// "a" has no rating and is passed over. "b" and "c" have equal ratings, so the earlier one has to
// win; a comparison that lets equals replace the best would give "c".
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

// Samples the rule table. A high chance of winning and new resources give HIGH. With a low chance
// the province decides: LOW against the player, NONE where nothing new is to be had. With no
// chance at all even new resources do not tempt.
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

// Sets up a war that cpuB wants: it has six archers, and its neighbour cpuA holds a province with
// a resource cpuB lacks and has no units given to it here. Tests then change one condition at a
// time.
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
        // The listeners are added after the archers are made, so the messages about their training
        // stay out of the log and each test starts with an empty one.
        log.listen(events::TextMessageEvent::EVENT_TEXT_MESSAGE, [](platform::Event& e) {
            auto& m = static_cast<events::TextMessageEvent&>(e);
            return m.from->id + ":" + m.message;
        });
        // An attack is logged as attacker, province and defender, for example cpuB>P2>cpuA.
        log.listen(StrategicAttackEvent::EVENT_STRATEGIC_ATTACK, [](platform::Event& e) {
            auto& a = static_cast<StrategicAttackEvent&>(e);
            return a.attacker->id + ">" + a.provinceId + ">" + a.defender->id;
        });
    }
    // Must not be called once a test has reset aiDirector.
    ai::strategic::AIDirector& director() { return *cpuB->strategicInfo->aiDirector; }
    // Lets checks run, a minute apart, until one announces an attack.
    bool announce() {
        // A single check may decide against attacking, so up to 200 are tried. A minute is longer
        // than the delays between checks, so each turn finds one due. The Tweener is not advanced
        // here, so an announcement is still waiting when this returns. Tests also use it the other
        // way round, to show that no attack comes.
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
    // 2.9 seconds are just short of the delay and must add nothing; 0.2 more bring the total to
    // 3.1 and pass it.
    platform::Tweener::instance().advanceTime(2.9);
    EXPECT_EQ(log.lines.size(), 1u);
    platform::Tweener::instance().advanceTime(0.2);
    // The order counts: the attack event goes out before the message that reports it.
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Preparing to attack...",
                                        "AIDirector::EVENT_STRATEGIC_ATTACK|cpuB>P2>cpuA",
                                        "TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Attacking P2!!"}));
    EXPECT_FALSE(director().isGoingToAttack());
}

TEST_F(CampaignAttackTest, AnyAttackOnTheBusCancelsTheAnnouncedOne) {
    ASSERT_TRUE(announce());
    // cpuB has no part in this attack, and it still cancels cpuB's own. The 3.1 seconds below
    // would otherwise be enough for that to start.
    StrategicAttackEvent other("P1", cpuA, human);
    events::MainEventDispatcher::get_instance().dispatchEvent(other);
    platform::Tweener::instance().advanceTime(3.1);
    EXPECT_EQ(log.lines.size(), 2u); // the announcement and the other attack only
}

TEST_F(CampaignAttackTest, NoCheckRunsWhileAttacksAreOffOrTheTimerIsStopped) {
    // A static setting, so it is switched back on before the next step. The second half then fails
    // to attack only because of stop().
    settings::StaticSettings::AI_CAN_ATTACK = false;
    EXPECT_FALSE(announce());
    settings::StaticSettings::AI_CAN_ATTACK = true;
    director().stop();
    EXPECT_FALSE(announce());
    EXPECT_TRUE(log.lines.empty());
    director().resume(); // a due timer is re-armed 20 to 60 s ahead
    EXPECT_TRUE(cpuB->strategicInfo->get_actionTimer().get_started());
    // Shows that the silence above came from the stop and not from a war that had lost its reason.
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

TEST_F(CampaignAttackTest, ChecksRunOnTheirSchedule) {
    auto& d = director();
    const double start = clock->programMs();
    // The first update only sets the time of the first check. The delays are random, so the test
    // checks the range: the lower end is included, the upper is not.
    d.update(); // never resumed: the first check waits 45 to 55 s
    EXPECT_GE(d.get_nextAttackCheck(), start + 45000);
    EXPECT_LT(d.get_nextAttackCheck(), start + 55000);
    d.resume(); // resumed (campaign start, map shown, battle settled): 5 to 15 s
    EXPECT_GE(d.get_nextAttackCheck(), start + 5000);
    EXPECT_LT(d.get_nextAttackCheck(), start + 15000);
    // Until then updates check nothing; the check after it comes 3 to 8 s later, announced or not.
    clock->setProgramMs(d.get_nextAttackCheck());
    // The clock stands exactly on the check time, which still counts as too early. That is why the
    // loop below steps 1 ms past it.
    d.update();
    EXPECT_TRUE(log.lines.empty());
    for (int i = 0; i < 20; ++i) {
        clock->advanceMs(d.get_nextAttackCheck() + 1 - clock->programMs());
        const double now = clock->programMs();
        d.update();
        EXPECT_GE(d.get_nextAttackCheck(), now + 3000);
        EXPECT_LT(d.get_nextAttackCheck(), now + 8000);
        platform::Tweener::instance().advanceTime(3.1); // any announcement runs its course
    }
}

TEST_F(CampaignAttackTest, AnArmyStillOrganisingNeverAnnounces) {
    auto& timer = cpuB->strategicInfo->get_actionTimer();
    timer.reset();
    timer.start(20); // 1200 s: 240 s stay below a quarter of it
    auto& d = director();
    d.resume();
    // Steps of 8 seconds are as long as the longest gap between checks, so checks do come due on
    // the way. Thirty of them make 240 of 1200 seconds, a progress of 0.2.
    for (int i = 0; i < 30; ++i) {
        clock->advanceMs(8000);
        d.update();
    }
    ASSERT_LT(timer.get_progress(), 0.25);
    EXPECT_TRUE(log.lines.empty());
}

// Checks how the simulated score and the size of the own army together give a chance of winning.
// With random draws, organisation and both armies fixed, each row has one outcome.
TEST_F(CampaignAttackTest, WinProbabilityTable) {
    using types::WinProbability;
    // On Hard the computer's fighters are drawn by rating, not shuffled.
    record()->get_settings().difficulty = settings::DifficultyMode::DIFFICULT_HARD;
    // Scripted draws of 0: every pick takes the first unit of the stock, soldiers before archers.
    auto random = std::make_shared<testsupport::ScriptedRandom>(0.0);
    factions::StrategicInfoUtils::simulateBattleBetween({"SOLDIER"}, {"ARCHER"}, 0, 0); // prototypes first
    platform::Services::setRandom(random);
    // cpuB's army is fully organised, cpuA's has just begun: see the simulated battle's duels.
    auto& own = cpuB->strategicInfo->get_actionTimer();
    auto& theirs = cpuA->strategicInfo->get_actionTimer();
    // cpuB's timer runs its full minute before cpuA's is started, which leaves one army ready and
    // the other at the very beginning.
    own.reset();
    own.start(1);
    clock->advanceMs(60'000);
    theirs.reset();
    theirs.start(1);
    using Army = std::vector<std::pair<const char*, int>>;
    // The same score weighs differently by army size: score 1 is HIGH for a single unit but only
    // MEDIUM for six, which need 2 for HIGH. Against nobody the score is -1, and going from 4
    // units to 5 lifts the result from LOW to MEDIUM.
    const struct {
        const char* name;
        Army own, theirs;
        WinProbability expected;
    } cases[] = {
        {"no own units", {}, {{"SOLDIER", 3}}, WinProbability::NONE},
        {"4 against nobody: score -1", {{"SOLDIER", 4}}, {}, WinProbability::LOW},
        {"5 against nobody: score -1", {{"SOLDIER", 5}}, {}, WinProbability::MEDIUM},
        {"1 unit, score 0", {{"ARCHER", 1}}, {{"SOLDIER", 1}, {"ARCHER", 1}}, WinProbability::MEDIUM},
        {"1 unit, score 1", {{"ARCHER", 1}}, {{"SOLDIER", 1}}, WinProbability::HIGH},
        {"2 units, score -2", {{"SOLDIER", 2}}, {{"ARCHER", 2}}, WinProbability::LOW},
        {"6 units, score 1", {{"SOLDIER", 6}}, {{"SOLDIER", 1}}, WinProbability::MEDIUM},
        {"6 units, score 2", {{"ARCHER", 6}}, {{"SOLDIER", 2}}, WinProbability::HIGH},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The members live on from row to row, so both stocks are emptied and filled again for
        // each one.
        for (auto [member, army] : {std::pair{cpuB, &c.own}, std::pair{cpuA, &c.theirs}})
            for (const char* unit : {"SOLDIER", "ARCHER"}) {
                // removeUnit does the work in the condition and returns false once no such unit is
                // left, which ends the loop.
                while (member->strategicInfo->removeUnit(unit)) {
                }
                for (auto [id, count] : *army)
                    if (std::string(id) == unit)
                        for (int i = 0; i < count; ++i)
                            member->strategicInfo->idleEngine->forceProductCreation(unit);
            }
        // P2 belongs to cpuA, so its stock is the defending army.
        EXPECT_EQ(ai::strategic::StrategicBehaviour(cpuB).getWinProbability("P2"), c.expected);
    }
}

// Compares what a province yields with what the attacker already has. Who holds it comes first:
// cpuB has rock from P4, so P1 would bring nothing new, yet the answer is PLAYER_CONTROLLED
// because the player holds it.
TEST_F(CampaignAttackTest, ResourceStatusTable) {
    using types::ProvinceResourceStatus;
    auto& provinces = provinces::ProvincesManager::get_instance();
    provinces.assignProvince(human, "P1", false);
    provinces.assignProvince(cpuB, "P3", false);
    // cpuA holds P2 (rock, wood); the province table's rows are P1 rock, P3 wood, P4 rock.
    const struct {
        factions::FactionMember* attacker;
        const char* province;
        ProvinceResourceStatus expected;
    } cases[] = {
        {cpuB, "P1", ProvinceResourceStatus::PLAYER_CONTROLLED},
        {cpuB, "P2", ProvinceResourceStatus::NO_NEW_RESOURCES}, // cpuB has rock and wood already
        {cpuA, "P3", ProvinceResourceStatus::NO_NEW_RESOURCES},
        {human, "P4", ProvinceResourceStatus::NO_NEW_RESOURCES},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ai::strategic::StrategicBehaviour(c.attacker).getProvinceResourceStatus(c.province),
                  c.expected)
            << c.attacker->id << " on " << c.province;
    // Taking P3 away removes cpuB's only wood, which turns the answer for P2 from nothing new into
    // new resources.
    provinces.assignProvince(cpuA, "P3", false);
    // cpuB is left with P4 (rock): cpuA's P2 would bring it wood.
    EXPECT_EQ(ai::strategic::StrategicBehaviour(cpuB).getProvinceResourceStatus("P2"),
              ProvinceResourceStatus::HAS_NEW_RESOURCES);
    // A province without a holder counts as no computer member's.
    cpuB->strategicInfo->unAssignProvince("P4", false);
    EXPECT_EQ(ai::strategic::StrategicBehaviour(cpuA).getProvinceResourceStatus("P4"),
              ProvinceResourceStatus::PLAYER_CONTROLLED);
}

TEST_F(CampaignAttackTest, AProvinceWithoutHolderIsNoTarget) {
    // cpuB's only province loses its holder; cpuA next to it finds nothing to attack there.
    cpuB->strategicInfo->unAssignProvince("P4", false);
    // Six archers make cpuA strong enough to attack, so weakness cannot be why it stays quiet.
    for (int i = 0; i < 6; ++i)
        cpuA->strategicInfo->idleEngine->forceProductCreation("ARCHER");
    log.lines.clear(); // "First Archer trained"
    EXPECT_TRUE(factions::StrategicInfoUtils::getAttackableProvinces(*cpuA).empty());
    auto& d = *cpuA->strategicInfo->aiDirector;
    cpuA->strategicInfo->get_actionTimer().start(1);
    d.resume();
    // Fifty steps of 8 seconds are 400 seconds, well past the one-minute timer, so many checks run
    // with the army fully organised.
    for (int i = 0; i < 50; ++i) {
        clock->advanceMs(8000);
        d.update();
    }
    EXPECT_TRUE(log.lines.empty()) << ::testing::PrintToString(log.lines);
}

TEST_F(CampaignAttackTest, StoppingOrDestroyingTheDirectorDropsItsAnnouncement) {
    // "stop" has to come first, since "destroy" leaves cpuB without a director for another round.
    for (const char* how : {"stop", "destroy"}) {
        SCOPED_TRACE(how);
        ASSERT_TRUE(announce());
        EXPECT_EQ(director().pendingAnnouncements(), 1u);
        if (std::string(how) == "stop")
            director().stop();
        else
            cpuB->strategicInfo->aiDirector.reset(); // what the member's campaign state does on destroy
        // Long enough for the announced attack to start if its delayed call had survived.
        platform::Tweener::instance().advanceTime(3.1);
        EXPECT_EQ(log.lines, std::vector<std::string>{
                                 "TextMessageEvent::EVENT_TEXT_MESSAGE|cpuB:Preparing to attack..."});
        log.lines.clear();
        // Only a stopped director is still there to be asked. Its timer is then started again,
        // because the next round has to announce an attack too.
        if (std::string(how) == "stop") {
            EXPECT_FALSE(director().isGoingToAttack());
            EXPECT_EQ(director().pendingAnnouncements(), 0u);
            cpuB->strategicInfo->get_actionTimer().start(1);
        }
    }
}

TEST_F(CampaignAttackTest, OfTwoAnnouncementsOnlyTheFirstToComeDueAttacks) {
    // cpuA's archers are a fair target for cpuB's soldiers only for the wood of P2; cpuA's archers
    // are sure to beat them at P4.
    while (cpuB->strategicInfo->removeUnit("ARCHER")) {
    }
    for (int i = 0; i < 6; ++i) {
        cpuA->strategicInfo->idleEngine->forceProductCreation("ARCHER");
        cpuB->strategicInfo->idleEngine->forceProductCreation("SOLDIER");
    }
    cpuA->strategicInfo->get_actionTimer().start(1);
    auto& other = *cpuA->strategicInfo->aiDirector;
    ASSERT_TRUE(announce());
    platform::Tweener::instance().advanceTime(1);
    // The same loop as announce(), but for cpuA's director. It moves only the clock, so cpuB's
    // announcement does not come due however many minutes pass here.
    for (int i = 0; i < 200 && !other.isGoingToAttack(); ++i) {
        clock->advanceMs(60'000);
        other.update();
    }
    ASSERT_TRUE(other.isGoingToAttack());
    // cpuB's announcement is now 3.5 seconds old and cpuA's 2.5. One second later cpuA's reaches
    // 3.5 as well, past the delay, so without the cancelling a second attack would be logged.
    platform::Tweener::instance().advanceTime(2.5); // cpuB's comes due
    platform::Tweener::instance().advanceTime(1);   // cpuA's comes due and finds itself cancelled
    std::vector<std::string> attacks;
    // rfind with position 0 tests for a prefix. It keeps the attack events and drops the text
    // messages, whose number does not matter here.
    for (const auto& line : log.lines)
        if (line.rfind("AIDirector::", 0) == 0) attacks.push_back(line);
    EXPECT_EQ(attacks, std::vector<std::string>{"AIDirector::EVENT_STRATEGIC_ATTACK|cpuB>P2>cpuA"});
    EXPECT_FALSE(other.isGoingToAttack());
}

// Listeners find these events by their type strings, so a changed string would cut them off
// without an error. No faction members are needed to read a type, hence the null pointers.
TEST(CampaignAttackEventsTest, CarryTheirFixedTypes) {
    EXPECT_EQ(StrategicAttackEvent("P2", nullptr, nullptr).type(), "AIDirector::EVENT_STRATEGIC_ATTACK");
    EXPECT_EQ(ai::strategic::StrategicAttackEndedEvent("P2", nullptr, nullptr, nullptr).type(),
              "AIDirector::EVENT_STRATEGIC_ATTACK_ENDED");
    ai::strategic::ProvinceConqueredEvent conquered("P2");
    EXPECT_EQ(conquered.type(), "AIDirector::EVENT_PROVINCE_CONQUERED");
    // clone() has to copy the derived event with its province, not just the base event.
    EXPECT_EQ(static_cast<ai::strategic::ProvinceConqueredEvent&>(*conquered.clone()).provinceId, "P2");
}

// Starts the director twice and sends it an unlock, and no click may come of it. stop() ends the
// started state; after destroy() the unlock listener has to be gone as well.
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
