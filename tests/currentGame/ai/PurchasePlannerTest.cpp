#include "../support/CampaignFixture.h"

#include "currentGame/ai/idle/IdleAIDirector.h"

#include <optional>

using namespace currentGame;
using ai::idle::AIIdleUpgradeType;
using testsupport::row;

namespace {

// The small economy of the campaign fixture (MINE: level L costs 10 x 2^L; TOWN trains soldiers
// at level 1 and archers at level 2, at most level 2), with what each case adds to it. The
// planner belongs to cpuA, which holds P2 (rock and wood: everything is unlocked).
class PurchasePlannerTest : public testsupport::CampaignFixture {
protected:
    // A factory whose levels cost nothing and unlock nothing.
    static void addFreeFactory(const char* id) {
        idle::buildings::IdleFactory::create(row({{"ORDER", "2"},
                                                  {"ID", id},
                                                  {"NAME", id},
                                                  {"NEEDS", "ROCK"},
                                                  {"BASE_COST", "0"},
                                                  {"COST_MULT", "1"},
                                                  {"COST_FUNC", "EXP"},
                                                  {"MAX_LEVEL", "-1"}}));
    }

    ai::idle::IdleAIDirector& start(double money) {
        buildMembersWithUnits(
            {{.id = "SOLDIER", .soft = 4, .defence = 3}, {.id = "ARCHER", .soft = 9, .defence = 3}});
        cpuA->strategicInfo->init();
        cpuA->strategicInfo->assignProvince("P2", false);
        engine().set_money(money);
        engine().init();
        return dynamic_cast<ai::idle::IdleAIDirector&>(*cpuA->strategicInfo->idleAIDirector);
    }
    idle::IdleEngine& engine() { return *cpuA->strategicInfo->idleEngine; }
    void stock(const char* unit, int count) {
        for (int i = 0; i < count; ++i)
            engine().forceProductCreation(unit);
    }
    // Every production spot busy.
    void fillQueue() {
        engine().set_money(1e9);
        while (engine().hasAvailableProductionSpots())
            ASSERT_GE(engine().produce("SOLDIER"), 0);
    }
    static std::string describe(const std::optional<ai::idle::UpgradeRating>& plan) {
        if (!plan) return "nothing";
        static const char* kinds[] = {"INFRASTRUCTURE", "FACTORY", "UNIT"};
        return std::string(kinds[static_cast<int>(plan->type)]) + " " + plan->id;
    }
};

TEST_F(PurchasePlannerTest, WithoutIncomeOnlyInfrastructureIsBoughtCheapestFirst) {
    addInfrastructure("QUARRY", "15", "1,5"); // 15, 22.5, 33.75 ...
    auto& planner = start(1e6);
    engine().upgradeFactory("TOWN", true); // units and factories to buy, yet none is chosen
    std::vector<std::string> bought;
    for (int i = 0; i < 5; ++i) {
        engine().globalIncomeRate = 0;
        planner.update(); // plans
        ASSERT_TRUE(planner.get_plan());
        bought.push_back(planner.get_plan()->id + "@" +
                         std::to_string(static_cast<int>(planner.get_plan()->cost)));
        planner.update(); // buys
        EXPECT_FALSE(planner.get_plan());
    }
    EXPECT_EQ(bought,
              (std::vector<std::string>{"MINE@10", "QUARRY@15", "MINE@20", "QUARRY@22", "QUARRY@33"}));
    EXPECT_EQ(engine().getInfrastructureStatus("MINE")->owned, 2);
    EXPECT_EQ(engine().getInfrastructureStatus("QUARRY")->owned, 3);
    EXPECT_EQ(engine().getFactoryStatus("TOWN")->owned, 1);
}

TEST_F(PurchasePlannerTest, AFullQueueLeavesTheChoiceToInfrastructureAndFactory) {
    auto& planner = start(1e6);
    engine().upgradeFactory("TOWN", true);
    engine().globalIncomeRate = 5;
    stock("SOLDIER", 4); // an army: units are paid for and rated by their price
    // No archer held: its rating is 0, the best of all, while a spot is free.
    EXPECT_EQ(describe(planner.chooseNextUpgrade()), "INFRASTRUCTURE MINE"); // archers need TOWN 2
    engine().upgradeFactory("TOWN", true);
    engine().update(); // the economy's step makes the archers trainable
    engine().globalIncomeRate = 5;
    EXPECT_EQ(describe(planner.chooseNextUpgrade()), "UNIT ARCHER");
    fillQueue();
    EXPECT_EQ(describe(planner.chooseNextUpgrade()), "INFRASTRUCTURE MINE");
}

TEST_F(PurchasePlannerTest, AFactoryPastItsLastUnlockIsRatedOnlyForWhatItSaves) {
    auto& planner = start(1e6);
    engine().globalIncomeRate = 5;
    // Upkeep share (1 - 0.25) / (L / 50 + 1) + 0.25: from level 2 to 3 a soldier's upkeep falls by
    // 1.4 %, below the 5 % worth a level.
    const struct {
        const char* name;
        int level, soldiers;
        bool rated;
    } cases[] = {
        {"below the level that unlocks archers", 1, 4, true},
        {"at the last unlock, with upkeep to save", 2, 4, false},
        {"at the last unlock, nothing in stock", 2, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine().getFactoryStatus("TOWN")->owned = c.level;
        while (cpuA->strategicInfo->removeUnit("SOLDIER")) {
        }
        stock("SOLDIER", c.soldiers);
        EXPECT_EQ(planner.getFactoryRating("TOWN").has_value(), c.rated);
    }
}

TEST_F(PurchasePlannerTest, EqualRatingsFavourInfrastructureThenUnitThenFactory) {
    // Free levels rate 0, and so does a unit while the member has no army.
    addInfrastructure("WELL", "0", "1");
    addFreeFactory("CAMP");
    auto& planner = start(1e6);
    engine().upgradeFactory("TOWN", true); // soldiers trainable
    auto lock = [&](const char* id, bool locked) { engine().getInfrastructureStatus(id)->locked = locked; };
    auto trainable = [&](bool can) {
        for (const char* unit : {"SOLDIER", "ARCHER"})
            engine().getResourceStatus(unit)->canTrain = can;
    };
    const struct {
        const char* name;
        bool wellLocked, mineLocked, unitsTrainable;
        const char* expected;
    } cases[] = {
        {"all three at 0", false, false, true, "INFRASTRUCTURE WELL"},
        {"unit and factory at 0 below the mine", true, false, true, "UNIT SOLDIER"},
        {"no unit: the factory", true, false, false, "FACTORY CAMP"},
        {"no infrastructure: nothing at all", true, true, true, "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lock("WELL", c.wellLocked);
        lock("MINE", c.mineLocked);
        trainable(c.unitsTrainable);
        engine().globalIncomeRate = 5;
        EXPECT_EQ(describe(planner.chooseNextUpgrade()), c.expected);
    }
}

} // namespace
