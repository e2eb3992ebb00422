/*
 * Feeds small CSV unit tables to the UnitsConfig singleton and checks the ratings, pair
 * comparisons and row errors that come out, then asks UnitFactory for units of those kinds. Tests
 * build their text with unitTable, load it, and query by unit id. Trace captures stand in for a
 * log, so messages can be checked as well as return values. The table and the factory both hold
 * state between calls, so the fixture clears both after every test.
 */
#include "currentGame/config/UnitsConfig.h"
#include "../UnitTableFixture.h"
#include "currentGame/mapElements/units/UnitFactory.h"
#include "platform/Trace.h"
#include "platform/tilemap/TileMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

using currentGame::config::UnitsConfig;
using tarnovel_test::UnitSpec;
using tarnovel_test::unitTable;

namespace {
struct UnitsConfigTest : ::testing::Test {
    // The factory remembers prototypes and failed lookups by id, so resetting the table alone
    // would let one test's "A" or "NOPE" answer for the next test's.
    void TearDown() override {
        UnitsConfig::reset();
        currentGame::mapElements::units::UnitFactory::reset();
    }
    // Fetches the singleton anew on every call, because a test may call reset() midway and a
    // stored reference would then point at the replaced table.
    static UnitsConfig& table() { return UnitsConfig::get_instance(); }
};
} // namespace

TEST_F(UnitsConfigTest, RatingWorkedExampleAndTrace) {
    // Capture must begin before loadData, since the ratings listing is written while the table
    // loads.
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
    // An id that is not in the table compares as false instead of failing, so callers need no
    // check first.
    EXPECT_FALSE(table().isWeakAgainst("NOPE", "A"));
}

// The figures in the case names fit twice the attack minus the defender's defence: in the first
// case A deals 2*4-3=5 and B deals 2*4-4=4. Here a returned blow of 4 counts as weak, while 7 or
// more counts as very weak and no longer as weak.
TEST_F(UnitsConfigTest, WorkedPairs) {
    // Each pair fights only across armours, so a kind never harms its own kind.
    struct Case {
        const char* name;
        UnitSpec a, b;
        bool strong, weak, veryWeak;
    };
    // In the third case A deals 2*3-3=3 and B deals nothing, yet A is not strong: dealing more
    // than the other side is not enough. In the last, the 9 in A's third number does not count
    // against HARD armour, so A still deals nothing.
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
        // Every case reuses the ids A and B, so this relies on loadData replacing the rows of the
        // previous load.
        table().loadData(unitTable({c.a, c.b}));
        EXPECT_EQ(table().isStrongAgainst("A", "B"), c.strong) << c.name;
        EXPECT_EQ(table().isWeakAgainst("A", "B"), c.weak) << c.name;
        EXPECT_EQ(table().isVeryWeakAgainst("A", "B"), c.veryWeak) << c.name;
    }
}

TEST_F(UnitsConfigTest, KindAgainstItself) {
    // M gives 2*4-3=5 and H gives 2*6-2=10. The armour is left at its default, which has to be one
    // that the soft attack hits.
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
    // Row numbers in errors count the header as row 1, so BAD, the second unit, is row 3. ALSO_OK
    // stands behind it to show that loading goes on past a dropped row.
    table().loadData(
        unitTable({{.id = "OK", .soft = 1}, {.id = "BAD", .armour = "PAPER"}, {.id = "ALSO_OK"}}));
    EXPECT_EQ(table().getConfigForUnitId("BAD"), nullptr);
    EXPECT_EQ(table().getUnitRatingFor("BAD"), nullptr);
    EXPECT_NE(table().getUnitRatingFor("ALSO_OK"), nullptr);
    EXPECT_TRUE(traces.contains("row 3"));
    EXPECT_TRUE(traces.contains("PAPER"));
}

namespace {
// The table with one cell of its last row replaced (its cells hold no commas).
std::string withCell(const std::string& table, const std::string& column, const std::string& value) {
    auto split = [](const std::string& line) {
        std::vector<std::string> cells;
        std::stringstream in(line);
        for (std::string cell; std::getline(in, cell, ',');)
            cells.push_back(cell);
        // getline yields nothing after a final comma, so "a,b," would give two cells. This adds
        // the empty third one and keeps cell positions in step with the header.
        if (!line.empty() && line.back() == ',') cells.emplace_back();
        return cells;
    };
    const auto header = split(table.substr(0, table.find("\r\n")));
    // The table must not end in a line break, or the last row found here would be empty.
    const std::size_t lastStart = table.rfind("\r\n") + 2;
    auto cells = split(table.substr(lastStart));
    // The column must exist in the header: an unknown name gives the position past the end, which
    // the next line would write to.
    const auto at = std::find(header.begin(), header.end(), column) - header.begin();
    // Quoting keeps the value a single CSV field, leading space included. It is inserted
    // unescaped, so it must not contain a double quote.
    cells[static_cast<std::size_t>(at)] = "\"" + value + "\"";
    std::string out = table.substr(0, lastStart);
    for (std::size_t i = 0; i < cells.size(); ++i)
        out += (i ? "," : "") + cells[i];
    return out;
}
} // namespace

// A cell no unit can be built from skips its row with an error naming the row and the value.
TEST_F(UnitsConfigTest, BadCellsSkipTheirRowWithAnError) {
    struct Case {
        const char* column;
        const char* value;
    };
    // Names must match exactly: lower case, a leading space or an empty entry after a semicolon is
    // enough to lose the row.
    const Case cases[] = {
        {"UNIT_TYPE", "AIR"},          {"CATEGORY", "infantry"},      {"ROLE", "WIZARD"},
        {"ATK_TYPE", "LASER"},         {"ARMOR_TYPE", "PAPER"},       {"ABILITIES", "Fly"},
        {"ABILITIES", "CaptureCity;"}, {"ABILITIES", " CaptureCity"},
    };
    for (const auto& c : cases) {
        // TearDown runs only after the whole loop, so each case clears the table itself.
        UnitsConfig::reset();
        const std::string csv =
            withCell(unitTable({{.id = "OK", .soft = 1}, {.id = "BAD"}}), c.column, c.value);
        // A new capture for each case, so that an error from an earlier case cannot satisfy this
        // one.
        platform::TraceCapture traces;
        table().loadData(csv);
        EXPECT_EQ(table().getConfigForUnitId("BAD"), nullptr) << c.column << " " << c.value;
        EXPECT_NE(table().getConfigForUnitId("OK"), nullptr);
        ASSERT_EQ(traces.lines().size() > 0, true);
        bool reported = false;
        // One single line has to carry the prefix, the row and the quoted value; separate searches
        // could be met by three different lines.
        for (const auto& line : traces.lines())
            reported =
                reported || (line.rfind("ERROR: ", 0) == 0 && line.find("row 3") != std::string::npos &&
                             line.find(std::string("\"") + c.value + "\"") != std::string::npos);
        EXPECT_TRUE(reported) << c.column << " " << c.value;
    }
}

TEST_F(UnitsConfigTest, UnknownKindsAreReportedOnce) {
    table().loadData(unitTable({{.id = "A", .soft = 1}}));
    auto& factory = currentGame::mapElements::units::UnitFactory::get_instance();
    platform::TraceCapture traces;
    EXPECT_EQ(factory.createUnitById("NOPE"), nullptr);
    EXPECT_EQ(factory.getPrototypeFor("NOPE"), nullptr);
    EXPECT_EQ(factory.getPrototypeFor("NOPE"), nullptr);
    // Three failed lookups leave two lines, because the repeated getPrototypeFor call adds none.
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{"ERROR: no unit \"NOPE\" in the unit table",
                                                        "ERROR: no unit \"NOPE\" in the unit table"}));
    // A map object: the kind by its name, the owner by its type, its name when it has one.
    platform::tilemap::MapObject object;
    object.name = "A";
    object.type = "cpu1";
    object.properties["objectiveName"] = "Guard";
    auto placed = factory.createUnit(object);
    EXPECT_EQ(placed->get_owner(), "cpu1");
    EXPECT_EQ(placed->objectiveName, "Guard");
    // Without an objective name the unit gets a generated one that starts with its kind and a
    // dash; rfind from position 0 is a starts-with test.
    EXPECT_EQ(factory.createUnit("A", "cpu1", std::nullopt)->objectiveName->rfind("A-", 0), 0u);
    EXPECT_EQ(factory.createUnit("NOPE", "cpu1", std::nullopt), nullptr);
}

TEST_F(UnitsConfigTest, PrototypesAreMadeOnce) {
    table().loadData(unitTable({{.id = "A", .soft = 1}}));
    auto& factory = currentGame::mapElements::units::UnitFactory::get_instance();
    const auto* first = factory.getPrototypeFor("A");
    ASSERT_NE(first, nullptr);
    // Comparing addresses shows that the same prototype object comes back, not an equal copy.
    EXPECT_EQ(factory.getPrototypeFor("A"), first);
    EXPECT_EQ(factory.getPrototypeFor("NOPE"), nullptr);
    // The kind now exists in the table, yet the earlier miss still holds. Only a factory reset
    // would clear it.
    table().loadData(unitTable({{.id = "NOPE"}}));
    EXPECT_EQ(factory.getPrototypeFor("NOPE"), nullptr); // an unknown id is not looked up again
}
