/*
 * Replays a purchase-by-purchase run of the economy and checks when each building level is
 * reached. The simulator takes starting money, a difficulty and a time limit, but no buildings: it
 * reads them from the static registries, which therefore have to be filled before simulate is
 * called.
 */
#include "currentGame/idle/utils/EconomyPacing.h"
#include "currentGame/idle/buildings/IdleFactory.h"
#include "currentGame/idle/buildings/IdleInfrastructure.h"

#include <gtest/gtest.h>

using namespace currentGame::idle;
using utils::EconomyPacing;

TEST(EconomyPacing, BuysTheCheapestNextLevelAsSoonAsItIsAffordable) {
    // There is no fixture here, so the test clears the shared registries itself, before and after.
    // A leftover cheap building would change the order of purchases.
    buildings::IdleInfrastructure::reset();
    buildings::IdleFactory::reset();
    auto row = [](std::initializer_list<std::pair<const char*, const char*>> cells) {
        zentho::config::RowMap r;
        for (auto [k, v] : cells)
            r[k] = std::string(v);
        return r;
    };
    // Mine levels cost 10, 20, 40, 80, 160 and each earns 1 per time unit; the factory's one level 100.
    buildings::IdleInfrastructure::create(row({{"ORDER", "1"},
                                               {"ID", "MINE"},
                                               {"NEEDS", "ROCK"},
                                               {"BASE_COST", "10"},
                                               {"COST_MULT", "2"},
                                               {"COST_FUNC", "EXP"},
                                               {"BASE_INCOME", "1"},
                                               {"INCOME_MULT", "1"},
                                               {"INCOME_FUNC", "LINEAL"},
                                               {"MAX_LEVEL", "-1"}}));
    auto* factory = buildings::IdleFactory::create(row({{"ORDER", "1"},
                                                        {"ID", "TOWN"},
                                                        {"NEEDS", "WOOD"},
                                                        {"BASE_COST", "100"},
                                                        {"COST_MULT", "2"},
                                                        {"COST_FUNC", "EXP"},
                                                        {"MAX_LEVEL", "1"}}));
    factory->addProduct("PEASANT", 1);

    // Buys: mine at 0, mine at 20, mine at 40, mine at 66.7 (80 at 3 a unit), then the factory (100 at 4).
    const auto normal = EconomyPacing::simulate(10, {"Normal", 1000, 1}, 3600);
    EXPECT_DOUBLE_EQ(normal.firstPurchaseSeconds, 0);
    EXPECT_DOUBLE_EQ(normal.secondPurchaseSeconds, 20);
    // The third mine falls at 40, the fourth takes 80 / 3 more at income 3, and the factory 100 /
    // 4 = 25 more, about 91.7 in all.
    EXPECT_NEAR(normal.secondsToLevel("TOWN", 1), 80.0 / 3 + 40 + 25, 1e-9);
    EXPECT_DOUBLE_EQ(normal.secondsToLevel("TOWN", 2), -1); // beyond its cap
    // PEASANT needs factory level 1, so it becomes available at the moment TOWN reaches that
    // level.
    EXPECT_NEAR(normal.secondsToFirstProductOfLevel(1), normal.secondsToLevel("TOWN", 1), 1e-9);
    EXPECT_DOUBLE_EQ(normal.incomeAtLevel("TOWN", 1), 4);

    // Half-length time units run the same purchases in half the time.
    const auto fast = EconomyPacing::simulate(10, {"Easy", 500, 1}, 3600);
    // The time unit is given in milliseconds while results are in seconds: 500 instead of 1000
    // halves each waiting time but leaves the order of purchases alone.
    EXPECT_NEAR(fast.secondsToLevel("TOWN", 1), normal.secondsToLevel("TOWN", 1) / 2, 1e-9);
    // Without the money for a first level nothing ever happens.
    EXPECT_DOUBLE_EQ(EconomyPacing::simulate(5, {"Normal", 1000, 1}, 3600).firstPurchaseSeconds, -1);

    buildings::IdleInfrastructure::reset();
    buildings::IdleFactory::reset();
}
