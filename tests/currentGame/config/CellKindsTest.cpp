/*
 * Pins down how the text of a table cell becomes a number, flag, curve, list or enum value,
 * including malformed text. The number cases sit in one helper that runs under the default locale
 * and again under one with a decimal comma. The last test moves from bare text to whole rows,
 * where a cell may also be empty or absent.
 */
#include "currentGame/config/CellKinds.h"
#include "../../support/DecimalCommaLocale.h"
#include "currentGame/types/UnitRole.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace currentGame::config;
using currentGame::idle::utils::FunctionType;

namespace {
void checkNumbers() {
    struct IntCase {
        const char* text;
        int integer;
        int number;
    };
    // toInteger takes the leading digits and stops, while toNumber wants the whole text to be a
    // number and then cuts the fraction: "12abc" gives 12 and 0, "1e3" gives 1 and 1000.
    for (const auto& c :
         {IntCase{"12", 12, 12}, IntCase{"-1", -1, -1}, IntCase{"  7 ", 7, 7}, IntCase{"12.5", 12, 12},
          IntCase{"-12.9", -12, -12}, IntCase{"12abc", 12, 0}, IntCase{"0x1A", 26, 26}, IntCase{"", 0, 0},
          IntCase{"abc", 0, 0}, IntCase{"1e3", 1, 1000}, IntCase{"+4", 4, 4}})
        EXPECT_EQ(std::pair(cells::toInteger(c.text), cells::toNumber(c.text)),
                  std::pair(c.integer, c.number))
            << c.text;

    struct RealCase {
        const char* text;
        double value;
    };
    // Comma and point both work as the decimal mark, and an unusable tail is ignored: "3E" is 3.
    for (const auto& c :
         {RealCase{"1,20E+03", 1200}, RealCase{"0,25", 0.25}, RealCase{"1,1", 1.1}, RealCase{"2", 2},
          RealCase{"2,00E-01", 0.2}, RealCase{"5,63E+05x", 563000}, RealCase{" -1,5", -1.5},
          RealCase{"1.15", 1.15}, RealCase{"3E", 3}, RealCase{",5", 0.5}, RealCase{"5,", 5}})
        EXPECT_DOUBLE_EQ(cells::toReal(c.text), c.value) << c.text;
    // Text with no leading number gives NaN, not 0, so a bad cell stays distinct from a real zero.
    for (const char* nan : {"", "abc", ",", "E+03"})
        EXPECT_TRUE(std::isnan(cells::toReal(nan))) << nan;
}

using CellKindsInADecimalCommaLocale = testsupport::DecimalCommaLocale;
} // namespace

TEST(CellKinds, Numbers) {
    checkNumbers();
}

// The tables' decimal comma is the file's, not the user's: a locale that shares it changes nothing.
TEST_F(CellKindsInADecimalCommaLocale, NumbersReadAsInTheCLocale) {
    // Without this check the test could pass under a point locale and prove nothing.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << installed();
    checkNumbers();
}

TEST(CellKinds, TextKinds) {
    EXPECT_EQ(cells::toCurveKind("EXP"), FunctionType::EXPONENTIAL);
    EXPECT_EQ(cells::toCurveKind("LINEAL"), FunctionType::LINEAR);
    for (const char* other : {"LINEAR", "Exp", "", " LINEAL"})
        EXPECT_EQ(cells::toCurveKind(other), FunctionType::EXPONENTIAL) << other;

    EXPECT_TRUE(cells::toFlag("TRUE", "TRUE"));
    EXPECT_FALSE(cells::toFlag("true", "TRUE"));
    EXPECT_TRUE(cells::toFlag("YES", "YES"));
    EXPECT_FALSE(cells::toFlag("YES ", "YES"));

    EXPECT_EQ(cells::toList("P2,P3"), (std::vector<std::string>{"P2", "P3"}));
    // An empty cell is one empty item, so code that walks the list must expect "".
    EXPECT_EQ(cells::toList(""), (std::vector<std::string>{""}));
    EXPECT_EQ(cells::toList("A, B,"), (std::vector<std::string>{"A", " B", ""})); // no trimming

    EXPECT_EQ(cells::toPairList("SOLDIER:3,GENERAL:1"), (PairList{{"SOLDIER", 3}, {"GENERAL", 1}}));
    EXPECT_EQ(cells::toPairList(""), (PairList{{"", 0}}));
    // A missing or unreadable count becomes 0, and a third part is dropped: "GEM:2:5" is GEM with
    // 2.
    EXPECT_EQ(cells::toPairList("ROCK,WOOD:x,GEM:2:5"), (PairList{{"ROCK", 0}, {"WOOD", 0}, {"GEM", 2}}));
}

TEST(CellKinds, RowReaders) {
    RowMap row;
    row["NAME"] = "Peasant";
    row["ROLE"] = "HERO";
    row["BAD_ROLE"] = "hero";
    row["SHORT"] = std::nullopt; // the row ended before this column
    // Text and integer readers fall back to "" and 0 for an absent cell; the real, list and pair
    // readers below throw CellError instead.
    EXPECT_EQ(cells::text(row, "SHORT"), "");
    EXPECT_EQ(cells::integer(row, "MISSING"), 0);
    EXPECT_EQ(cells::enumeration<currentGame::types::UnitRole>(row, "ROLE"),
              currentGame::types::UnitRole::HERO);
    EXPECT_THROW(cells::enumeration<currentGame::types::UnitRole>(row, "BAD_ROLE"), CellError);
    EXPECT_THROW(cells::real(row, "MISSING"), CellError);
    EXPECT_THROW(cells::list(row, "SHORT"), CellError);
    EXPECT_THROW(cells::pairList(row, "MISSING"), CellError);
}
