/*
 * Checks the idle game's state records in three ways: a production spot is started and stopped,
 * records built for reading back are examined before their fields are filled, and the names given
 * out are compared. Filling and naming both go through visitFields, which hands a visitor the
 * field's name together with the field itself.
 */
#include "currentGame/idle/status/IdleFactoryStatus.h"
#include "currentGame/idle/status/IdleInfrastructureStatus.h"
#include "currentGame/idle/status/IdleProductionSpot.h"
#include "currentGame/idle/status/IdleResourceStatus.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

using namespace currentGame::idle::status;

TEST(Status, ProductionSpotCycle) {
    IdleProductionSpot spot;
    EXPECT_TRUE(spot.idle);
    EXPECT_TRUE(spot.invalidated);
    EXPECT_FALSE(spot.id);
    EXPECT_EQ(spot.leftTime, 0);
    spot.invalidated = false;
    spot.start("PEASANT", 14, "TOWN");
    EXPECT_EQ(spot.id, "PEASANT");
    EXPECT_EQ(spot.factory, "TOWN");
    EXPECT_EQ(spot.leftTime, 14);
    EXPECT_FALSE(spot.idle);
    // Lowered by hand so that the check after stop() passes only if stop() raises the flag itself.
    spot.invalidated = false;
    spot.stop();
    EXPECT_TRUE(spot.idle);
    EXPECT_FALSE(spot.id);
    EXPECT_FALSE(spot.factory);
    EXPECT_EQ(spot.leftTime, 0);
    EXPECT_TRUE(spot.invalidated);
}

TEST(Status, ReadBackRecordsStartAtZeroValues) {
    // A reader that only finds "owned" in the saved text.
    IdleFactoryStatus factory{Unserialized{}};
    // The body is compiled for the field types it meets, so the type test must be if constexpr: it
    // drops the assignment for types other than int, which need not accept a 4.
    factory.visitFields([](const std::string& name, auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, int>)
            if (name == "owned") field = 4;
    });
    EXPECT_EQ(factory.owned, 4);
    EXPECT_FALSE(factory.locked);
    EXPECT_FALSE(factory.canUpgrade);
    EXPECT_FALSE(factory.active);
    EXPECT_EQ(factory.currentUpgradeQuantity, 0);

    // NaN equals nothing, itself included, so an unfilled number is recognised with isnan. The
    // factory's int fields start at 0 instead.
    EXPECT_TRUE(std::isnan(IdleResourceStatus{Unserialized{}}.owned));
    const IdleProductionSpot spot{Unserialized{}};
    EXPECT_FALSE(spot.idle);
    EXPECT_TRUE(std::isnan(spot.leftTime));

    // Fresh records keep their constructor defaults.
    EXPECT_TRUE(IdleInfrastructureStatus{}.locked);
    EXPECT_EQ(IdleResourceStatus{}.owned, 0);
}

TEST(Status, FieldNamesAndClassNames) {
    std::vector<std::string> names;
    const IdleInfrastructureStatus s;
    s.visitFields([&](const char* name, const auto&) { names.push_back(name); });
    EXPECT_EQ(names, (std::vector<std::string>{"owned", "locked", "currentUpgradeQuantity", "canUpgrade",
                                               "active"}));
    EXPECT_STREQ(IdleFactoryStatus::CLASS_NAME, "currentGame.idle.status.IdleFactoryStatus");
    EXPECT_STREQ(IdleBuldingStatus::CLASS_NAME, "currentGame.idle.status.IdleBuldingStatus");
    EXPECT_STREQ(IdleProductionSpot::CLASS_NAME, "currentGame.idle.status.IdleProductionSpot");
    EXPECT_STREQ(IdleResourceStatus::CLASS_NAME, "currentGame.idle.status.IdleResourceStatus");
}
