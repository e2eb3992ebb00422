/*
 * Drives a member's idle engine through income, training, purchases, messages and its text form,
 * on a clock that moves only by hand. A test usually calls start for a fresh member with chosen
 * provinces and money, changes status records directly where buying would be a detour, and then
 * calls update. That call applies the elapsed time and refreshes the flags, so flags are read only
 * after it. Provinces matter because they supply the resources that buildings need: P1 gives the
 * mine its ROCK, P2 the town its WOOD.
 */
#include "../support/CampaignFixture.h"

#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/idle/events/IdleEvent.h"
#include "currentGame/idle/events/IdleUpgradeEvent.h"
#include "platform/Trace.h"

#include <cmath>
#include <functional>
#include <limits>

using namespace currentGame;
using idle::events::IdleEvent;

namespace {

class IdleEngineTest : public testsupport::CampaignFixture {
protected:
    // GoogleTest calls only the most derived SetUp, so the base one has to be called here, and
    // before the members are built on top of it.
    void SetUp() override {
        CampaignFixture::SetUp();
        buildMembers();
    }
    // A member started on a fresh state holding the given provinces, with the given money.
    idle::IdleEngine& start(factions::FactionMember* member, std::initializer_list<const char*> provinces,
                            double money) {
        // The reset comes first because it would wipe the provinces and money set below. The
        // engine is fetched afterwards, so callers should use the returned reference and not one
        // kept from before.
        member->strategicInfo->reset();
        for (auto* p : provinces)
            member->strategicInfo->assignProvince(p, false);
        auto& engine = *member->strategicInfo->idleEngine;
        engine.set_money(money);
        engine.init();
        return engine;
    }
    // Moves the hand-driven clock on by some of the member's time units.
    void pass(factions::FactionMember* member, double timeUnits) {
        // The unit length is in milliseconds and belongs to the member: at one second per unit, 30
        // units move the clock by 30000 ms.
        clock->advanceMs(timeUnits * member->strategicInfo->get_timeUnit());
    }
    // Log lines have the form "type|text", with the id for economy events and the message for
    // texts. The casts rely on the type strings, so an event type added to the list must really
    // carry an IdleEvent.
    void listenToEconomy(testsupport::BusLog& log) {
        for (const char* type :
             {IdleEvent::EVENT_NEW_TRAINABLE, IdleEvent::EVENT_NEW_UNIT,
              IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE, IdleEvent::EVENT_CAN_UPGRADE_FACTORY,
              IdleEvent::EVENT_CAN_BUY_UNIT, IdleEvent::EVENT_BUILDING_UPGRADED})
            log.listen(type, [](platform::Event& e) { return static_cast<IdleEvent&>(e).id; });
        log.listen(events::TextMessageEvent::EVENT_TEXT_MESSAGE,
                   [](platform::Event& e) { return static_cast<events::TextMessageEvent&>(e).message; });
    }
};

TEST_F(IdleEngineTest, CatchesUpAnHourAwayInOneStepAtTheCurrentLevels) {
    const struct {
        const char* province; // P1 supplies the mine's ROCK; P3 does not
        int mineLevel;
        double income; // per time unit
    } cases[] = {{"P1", 0, 0}, {"P1", 3, 6}, {"P3", 3, 0}};
    for (const auto& c : cases) {
        human->strategicInfo->reset();
        human->strategicInfo->assignProvince(c.province, false);
        // Levels are written straight into the status, so no money is spent and the 100 set next
        // is the exact starting sum.
        human->strategicInfo->idleEngine->getInfrastructureStatus("MINE")->owned = c.mineLevel;
        human->strategicInfo->idleEngine->set_money(100);
        // Saved an hour ago; the player's time unit at Normal is one second.
        human->strategicInfo->set_lastDate(clock->wallSeconds() * 1000 - HOUR_MS);
        auto& engine = *human->strategicInfo->idleEngine;
        engine.init();
        engine.update();
        EXPECT_DOUBLE_EQ(engine.globalIncomeRate, c.income) << c.province << " level " << c.mineLevel;
        // At level 3 with ROCK the mine earns 6 per unit, so the hour adds 3600 * 6 = 21600 and
        // leaves 21700. In P3 the same three levels earn nothing, because their need is not
        // supplied.
        EXPECT_DOUBLE_EQ(engine.get_money(), 100 + 3600 * c.income) << c.province << " level " << c.mineLevel;
        // The saved date moves up to now; if it stayed behind, the next update would pay for the
        // same hour again.
        EXPECT_DOUBLE_EQ(human->strategicInfo->get_lastDate(), clock->wallSeconds() * 1000);
    }
}

TEST_F(IdleEngineTest, AClockSetBackNeitherDrainsMoneyNorLengthensTraining) {
    auto& engine = start(human, {"P1", "P2"}, 1000);
    // Five mine levels give a real income, so a negative time span would visibly take money away.
    // With no income this test could not tell a clamped span from a negative one.
    engine.getInfrastructureStatus("MINE")->owned = 5;
    ASSERT_EQ(engine.produce("SOLDIER"), 0);
    // The saved date lies a day ahead of the device clock.
    human->strategicInfo->set_lastDate(clock->wallSeconds() * 1000 + 24 * HOUR_MS);
    engine.init();
    engine.update();
    // Only the soldier's price of 20 is gone. The day of negative time counts as zero, for income
    // as well as for the 30 units of training left.
    EXPECT_DOUBLE_EQ(engine.get_money(), 980);
    EXPECT_DOUBLE_EQ(human->strategicInfo->get_productionSpots()[0].leftTime, 30);
}

TEST_F(IdleEngineTest, TrainingQueueFinishesUnitsInOrderAndCarriesTimeOver) {
    const struct {
        double dt;
        int soldiers, archers;
        const char* front; // product at the front afterwards, "" when idle
        double frontLeft;
    } cases[] = {
        {29, 0, 0, "SOLDIER", 1}, // nothing finished yet
        {30, 1, 0, "ARCHER", 50}, // exactly its time: finishes and passes 0 on
        {40, 1, 0, "ARCHER", 40}, // 10 left over go to the archer
        {200, 1, 1, "", 0},       // everything finishes; the rest of the span is lost
    };
    for (const auto& c : cases) {
        // No town level has been bought at this point: produce needs the price and a free spot,
        // not a trainable product.
        auto& engine = start(human, {"P1"}, 1000);
        ASSERT_EQ(engine.produce("SOLDIER"), 0); // 30 time units
        // The return value is the index of the spot taken, so the archer waits behind the soldier
        // at index 1.
        ASSERT_EQ(engine.produce("ARCHER"), 1);  // 50 time units
        pass(human, c.dt);
        engine.update();
        const auto& spots = human->strategicInfo->get_productionSpots();
        // The queue keeps its three spots even when empty. Finished units leave at the front and
        // the rest move up, so the archer appears at index 0.
        ASSERT_EQ(spots.size(), 3u);
        EXPECT_EQ(human->strategicInfo->getResourceCount("SOLDIER"), c.soldiers) << c.dt;
        EXPECT_EQ(human->strategicInfo->getResourceCount("ARCHER"), c.archers) << c.dt;
        EXPECT_EQ(spots[0].id.value_or(""), c.front) << c.dt;
        EXPECT_DOUBLE_EQ(spots[0].leftTime, c.frontLeft) << c.dt;
        EXPECT_TRUE(spots[2].idle);
        if (c.soldiers > 0) {
            // A finished unit shifts the whole queue, so each spot is marked as changed, including
            // the one that was idle all along.
            for (const auto& spot : spots)
                EXPECT_TRUE(spot.invalidated);
        }
        // The total covers waiting units too: after 29 units it is 1 for the soldier plus the
        // archer's full 50. Once the soldier is done, only the front unit counts, and an empty
        // queue gives 0.
        EXPECT_DOUBLE_EQ(engine.getTrainingTimeLeft(), c.front[0] ? c.frontLeft + (c.soldiers ? 0 : 50) : 0)
            << c.dt;
    }
}

TEST_F(IdleEngineTest, AffordabilityFlagsNeedStrictlyMoreMoneyThanPurchasesDo) {
    auto& engine = start(human, {"P1", "P2"}, 50);
    // Town level 0 costs 50: the flag stays down at exactly 50, the purchase goes through.
    engine.update();
    EXPECT_FALSE(engine.getFactoryStatus("TOWN")->canUpgrade);
    EXPECT_TRUE(engine.upgradeFactory("TOWN"));
    EXPECT_DOUBLE_EQ(engine.get_money(), 0);
    EXPECT_EQ(engine.getFactoryStatus("TOWN")->owned, 1);
    // A soldier costs 20.
    engine.set_money(20);
    engine.update();
    EXPECT_TRUE(engine.getResourceStatus("SOLDIER")->canTrain);
    // With exactly 20 the flag is down, yet produce below accepts the same sum. A caller that
    // treats canBuy as the rule for produce would refuse a valid purchase.
    EXPECT_FALSE(engine.getResourceStatus("SOLDIER")->canBuy);
    EXPECT_FALSE(engine.getResourceStatus("ARCHER")->canTrain); // needs level 2
    EXPECT_EQ(engine.produce("SOLDIER"), 0);
    engine.set_money(20.5);
    engine.update();
    EXPECT_TRUE(engine.getResourceStatus("SOLDIER")->canBuy);
    // Losing the province that supplies the town's WOOD locks it; what it made trainable stays so.
    human->strategicInfo->unAssignProvince("P2", false);
    // Locking is worked out again on update, whereas canTrain is not taken back once it has been
    // set.
    engine.update();
    EXPECT_TRUE(engine.getFactoryStatus("TOWN")->locked);
    EXPECT_TRUE(engine.getResourceStatus("SOLDIER")->canTrain);
}

TEST_F(IdleEngineTest, EveryKindIsFlaggedAffordableOnlyAboveItsPrice) {
    // The mine's level 0 costs 10, the town's 50, a soldier 20 (trained at town level 1).
    struct Kind {
        const char* name;
        double price;
        std::function<bool(idle::IdleEngine&)> flag;
    };
    const Kind kinds[] = {
        {"infrastructure", 10,
         [](idle::IdleEngine& e) { return e.getInfrastructureStatus("MINE")->canUpgrade; }},
        {"factory", 50, [](idle::IdleEngine& e) { return e.getFactoryStatus("TOWN")->canUpgrade; }},
        {"unit", 20, [](idle::IdleEngine& e) { return e.getResourceStatus("SOLDIER")->canBuy; }},
    };
    // The middle row is the important one: money equal to the price must not raise the flag.
    const std::pair<double, bool> moneyAndFlag[] = {{-0.5, false}, {0, false}, {0.5, true}};
    for (const auto& kind : kinds)
        for (auto [offset, flagged] : moneyAndFlag) {
            auto& engine = start(human, {"P1", "P2"}, kind.price + offset);
            // A soldier is only on offer once the town has reached level 1. Setting that by hand
            // avoids paying 50, which would upset the money under test.
            if (std::string(kind.name) == "unit") {
                engine.getFactoryStatus("TOWN")->owned = 1;
                engine.getFactoryStatus("TOWN")->active = true;
            }
            engine.update();
            EXPECT_EQ(kind.flag(engine), flagged) << kind.name << " with money " << kind.price + offset;
        }
}

TEST_F(IdleEngineTest, RefusalsChangeNothing) {
    // The 100 would cover the town's price of 50, so the refusal below comes from the lock. The
    // log is created after start and so misses the text about the conquered province.
    auto& engine = start(cpuA, {"P1"}, 100); // no WOOD: the town is locked
    testsupport::BusLog log;
    listenToEconomy(log);
    EXPECT_FALSE(engine.upgradeFactory("TOWN"));
    EXPECT_FALSE(engine.upgradeFactory("NO_SUCH_FACTORY"));
    EXPECT_FALSE(engine.upgradeInfrastructure("NO_SUCH_MINE"));
    EXPECT_EQ(engine.produce("NO_SUCH_UNIT"), -1);
    platform::TraceCapture traces;
    engine.set_money(19);
    EXPECT_EQ(engine.produce("SOLDIER"), -1);
    // The trace text tells a lack of money from a lack of room, since both return -1. It is
    // compared literally, so rewording the engine's message breaks this test.
    EXPECT_TRUE(traces.contains("No se puede producir, plata insufiente"));
    engine.set_money(1000);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(engine.produce("SOLDIER"), i);
    // The fourth request fails with 940 still in hand, so the full queue is the reason. The three
    // accepted ones cost 3 * 20 = 60.
    EXPECT_EQ(engine.produce("SOLDIER"), -1);
    EXPECT_TRUE(traces.contains("No se puede producir, no hay mas espacio"));
    EXPECT_DOUBLE_EQ(engine.get_money(), 940);
    EXPECT_FALSE(engine.hasAvailableProductionSpots());
    EXPECT_EQ(engine.getProducingCount("SOLDIER"), 3);
    // Queued soldiers are not in stock yet, so there is nothing to remove.
    EXPECT_FALSE(engine.removeResource("SOLDIER", 1));
    EXPECT_FALSE(engine.removeResource("NOTHING", 1));
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(IdleEngineTest, APaidUpgradeAtTheMaximumLevelIsRefused) {
    auto& engine = start(human, {"P2"}, 1000);
    engine.getFactoryStatus("TOWN")->owned = 2; // the maximum
    engine.update();
    // Quoted {0, 0}: flagged as upgradable with quantity 0 while there is money.
    EXPECT_TRUE(engine.getFactoryStatus("TOWN")->canUpgrade);
    EXPECT_EQ(engine.getFactoryStatus("TOWN")->currentUpgradeQuantity, 0);
    testsupport::BusLog log;
    listenToEconomy(log);
    EXPECT_FALSE(engine.upgradeFactory("TOWN"));
    EXPECT_DOUBLE_EQ(engine.get_money(), 1000);
    EXPECT_EQ(engine.getFactoryStatus("TOWN")->owned, 2);
    // The level was set by hand without activating the town, so a refused upgrade that had run
    // part of its steps would show here.
    EXPECT_FALSE(engine.getFactoryStatus("TOWN")->active);
    EXPECT_TRUE(log.lines.empty());
    // A grant still raises it.
    EXPECT_TRUE(engine.upgradeFactory("TOWN", true));
    EXPECT_EQ(engine.getFactoryStatus("TOWN")->owned, 3);
}

TEST_F(IdleEngineTest, BuyingAsManyLevelsAsAffordableEndsOnAFreeCurve) {
    addInfrastructure("FREE", "0");
    auto& engine = start(cpuA, {"P1"}, 100);
    // The mode is chosen before update, so that the flags and quantities are worked out for it.
    engine.upgradeMode = idle::UpgradeMode::UPGRADE_MAX;
    engine.update();
    EXPECT_TRUE(engine.upgradeInfrastructure("FREE"));
    // How many free levels are bought is left open; what counts is that the call returns, buys
    // something and takes no money.
    EXPECT_GT(engine.getInfrastructureStatus("FREE")->owned, 0);
    EXPECT_DOUBLE_EQ(engine.get_money(), 100);
}

TEST_F(IdleEngineTest, HumanHearsEventsWhileComputersSpeakInTexts) {
    testsupport::BusLog log;
    listenToEconomy(log);
    auto& mine = start(human, {"P1", "P2"}, 200);
    // Drops whatever start itself reported, so that the list below begins with update.
    log.lines.clear();
    mine.update();
    EXPECT_TRUE(mine.upgradeFactory("TOWN"));
    mine.forceProductCreation("SOLDIER");
    mine.forceProductCreation("SOLDIER");
    // The order is part of the check: the upgrade announces the newly trainable soldier before the
    // upgraded building. For the human each new unit is reported, so two soldiers give two lines.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "IdleEvent::EVENT_CAN_UPGRADE_INFRASTRUCTURE|MINE",
                             "IdleEvent::EVENT_CAN_UPGRADE_FACTORY|TOWN",
                             "IdleEvent::EVENT_NEW_TRAINABLE|SOLDIER",
                             "IdleEvent::EVENT_BUILDING_UPGRADED|TOWN",
                             "IdleEvent::EVENT_NEW_UNIT|SOLDIER",
                             "IdleEvent::EVENT_NEW_UNIT|SOLDIER",
                         }));

    // A computer member without its attack director yet (as while its initial army is granted).
    log.lines.clear();
    auto& early = start(cpuB, {"P3"}, 200);
    // Without a director the new soldier passes silently instead of failing, and only the conquest
    // text is logged.
    early.forceProductCreation("SOLDIER");
    EXPECT_EQ(log.lines, std::vector<std::string>{"TextMessageEvent::EVENT_TEXT_MESSAGE|Conquered P3"});
    // This has to come before start, which initialises only the engine and would leave the member
    // without directors.
    cpuA->strategicInfo->init(); // creates the directors
    log.lines.clear();
    auto& engine = start(cpuA, {"P1", "P2"}, 200);
    engine.update();
    EXPECT_TRUE(engine.upgradeFactory("TOWN"));
    EXPECT_TRUE(engine.upgradeFactory("TOWN"));
    engine.forceProductCreation("ARCHER");
    engine.forceProductCreation("ARCHER");
    // Town level 1 opens the soldier and level 2 the archer. Computers get no line about
    // affordability or upgrades, and of the two archers only the first is announced.
    EXPECT_EQ(log.lines, (std::vector<std::string>{
                             "TextMessageEvent::EVENT_TEXT_MESSAGE|Conquered P1",
                             "TextMessageEvent::EVENT_TEXT_MESSAGE|Conquered P2",
                             "TextMessageEvent::EVENT_TEXT_MESSAGE|Can now train: Soldier",
                             "TextMessageEvent::EVENT_TEXT_MESSAGE|Can now train: Archer",
                             "TextMessageEvent::EVENT_TEXT_MESSAGE|First Archer trained",
                         }));
}

TEST_F(IdleEngineTest, ArmyCountsOnlyUnitStocks) {
    auto& engine = start(human, {"P1"}, 1e9);
    EXPECT_FALSE(engine.hasAnyDeployableUnit());
    for (int i = 0; i < 3; ++i)
        engine.forceProductCreation("SOLDIER");
    // Three soldiers do not make an army, but adding one archer does.
    EXPECT_FALSE(engine.get_hasArmy());
    engine.forceProductCreation("ARCHER");
    EXPECT_TRUE(engine.get_hasArmy());
    EXPECT_EQ(engine.getAllUnits(), (std::vector<std::string>{"SOLDIER", "ARCHER"}));
    // Removal is all or nothing: asking for two of one archer takes none, which is why removing
    // one still works on the next line.
    EXPECT_FALSE(engine.removeResource("ARCHER", 2));
    EXPECT_TRUE(engine.removeResource("ARCHER", 1));
    // A unit whose stock has dropped to zero disappears from the list.
    EXPECT_EQ(engine.getAllUnits(), (std::vector<std::string>{"SOLDIER"}));
}

TEST_F(IdleEngineTest, DescribesItselfInThreeLines) {
    auto& engine = start(human, {"P1"}, 1500);
    engine.produce("SOLDIER");
    // 1500 - 20 = 1480 is shown in thousands with three decimals. Idle spots print as null, and
    // each spot, the last included, is followed by a separator.
    EXPECT_EQ(engine.toString(), "Money: 1.480 K\nIncome: 0.000   $/s\nQueue: SOLDIER | null | null | \n");
}

} // namespace
