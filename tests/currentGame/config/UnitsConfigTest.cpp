#include "currentGame/config/UnitsConfig.h"
#include "../UnitTableFixture.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

using currentGame::config::UnitsConfig;
using tarnovel_test::UnitSpec;
using tarnovel_test::unitTable;

namespace {
struct UnitsConfigTest : ::testing::Test {
    void TearDown() override {
        UnitsConfig::reset();
        currentGame::mapElements::units::UnitFactory::reset();
    }
    static UnitsConfig& table() { return UnitsConfig::get_instance(); }
};
} // namespace

TEST_F(UnitsConfigTest, RatingWorkedExampleAndTrace) {
    platform::TraceCapture traces;
    table().loadData(
        unitTable({{.id = "A", .soft = 4, .hard = 2, .defence = 3, .critical = "0,1", .role = "HERO"}}));
    const auto* rating = table().getUnitRatingFor("A");
    ASSERT_NE(rating, nullptr);
    EXPECT_NEAR(rating->rating, 15.4, 1e-9); // the comma counts whole in the rating
    EXPECT_EQ(rating->role, currentGame::types::UnitRole::HERO);
    EXPECT_TRUE(traces.contains("------ RATINGS -----"));
    EXPECT_TRUE(traces.contains("\tA\t\t"));
    EXPECT_EQ(table().getUnitRatingFor("NOPE"), nullptr);
    EXPECT_EQ(table().getConfigForUnitId("NOPE"), nullptr);
    EXPECT_FALSE(table().isWeakAgainst("NOPE", "A"));
}

TEST_F(UnitsConfigTest, WorkedPairs) {
    // Each pair fights only across armours, so a kind never harms its own kind.
    struct Case {
        const char* name;
        UnitSpec a, b;
        bool strong, weak, veryWeak;
    };
    const Case cases[] = {
        {"ab 5, ba 4: strong and weak",
         {"A", 0, 4, 0, "SOFT", 4},
         {"B", 4, 0, 0, "HARD", 3},
         true,
         true,
         false},
        {"ab 4, ba 7: only very weak",
         {"A", 0, 4, 0, "SOFT", 1},
         {"B", 4, 0, 0, "HARD", 4},
         false,
         false,
         true},
        {"ab 3 is never a strength",
         {"A", 0, 3, 0, "SOFT", 9},
         {"B", 0, 0, 0, "HARD", 3},
         false,
         false,
         false},
        {"zero attack deals nothing",
         {"A", 0, 0, 9, "SOFT", 0},
         {"B", 9, 0, 0, "HARD", 0},
         false,
         false,
         true},
    };
    for (const auto& c : cases) {
        table().loadData(unitTable({c.a, c.b}));
        EXPECT_EQ(table().isStrongAgainst("A", "B"), c.strong) << c.name;
        EXPECT_EQ(table().isWeakAgainst("A", "B"), c.weak) << c.name;
        EXPECT_EQ(table().isVeryWeakAgainst("A", "B"), c.veryWeak) << c.name;
    }
}

TEST_F(UnitsConfigTest, KindAgainstItself) {
    table().loadData(unitTable({{.id = "M", .soft = 4, .defence = 3}, {.id = "H", .soft = 6, .defence = 2}}));
    // M on M: ab = ba = 5, strong and weak; H on H: ab = ba = 10, strong and very weak.
    EXPECT_TRUE(table().isStrongAgainst("M", "M"));
    EXPECT_TRUE(table().isWeakAgainst("M", "M"));
    EXPECT_TRUE(table().isStrongAgainst("H", "H"));
    EXPECT_TRUE(table().isVeryWeakAgainst("H", "H"));
    EXPECT_FALSE(table().isWeakAgainst("H", "H"));
}

TEST_F(UnitsConfigTest, BadRowIsTracedAndDropped) {
    platform::TraceCapture traces;
    table().loadData(
        unitTable({{.id = "OK", .soft = 1}, {.id = "BAD", .armour = "PAPER"}, {.id = "ALSO_OK"}}));
    EXPECT_EQ(table().getConfigForUnitId("BAD"), nullptr);
    EXPECT_EQ(table().getUnitRatingFor("BAD"), nullptr);
    EXPECT_NE(table().getUnitRatingFor("ALSO_OK"), nullptr);
    EXPECT_TRUE(traces.contains("row 3"));
    EXPECT_TRUE(traces.contains("PAPER"));
}

TEST_F(UnitsConfigTest, PrototypesAreMadeOnce) {
    table().loadData(unitTable({{.id = "A", .soft = 1}}));
    auto& factory = currentGame::mapElements::units::UnitFactory::get_instance();
    const auto* first = factory.getPrototypeFor("A");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(factory.getPrototypeFor("A"), first);
    EXPECT_EQ(factory.getPrototypeFor("NOPE"), nullptr);
    table().loadData(unitTable({{.id = "NOPE"}}));
    EXPECT_EQ(factory.getPrototypeFor("NOPE"), nullptr); // an unknown id is not looked up again
}
