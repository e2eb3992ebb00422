/*
 * Checks turning text into numbers and back: strict parsing of a whole text, lenient parsing of a
 * leading number, conversion to int with a fallback, and two ways of printing. The strict checks
 * sit in one function that runs under the default locale and again under one with a decimal comma,
 * where the results must be the same.
 */
#include "platform/Numbers.h"
#include "../support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace platform;

namespace {
void checkReadingAndPrinting() {
    struct Case {
        const char* text;
        double value;
    };
    // Values too small for a double become 0 and, further down, 1e400 becomes infinity; neither
    // counts as a failure.
    for (const auto& c : {Case{"12", 12}, Case{"-1.5", -1.5}, Case{"1e3", 1000}, Case{"+0.25", 0.25},
                          Case{"1.2E+03", 1200}, Case{"1e-400", 0.0}}) {
        auto v = parseDouble(c.text);
        ASSERT_TRUE(v.has_value()) << c.text;
        EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
    }
    // The whole text must be a number, so a leading space is enough to refuse it.
    for (const char* bad : {"", "1,5", "abc", "1.5x", "--1", " 1"})
        EXPECT_FALSE(parseDouble(bad)) << bad;
    EXPECT_TRUE(std::isnan(*parseDouble("NaN")));
    EXPECT_EQ(*parseDouble("-Infinity"), -INFINITY);
    EXPECT_EQ(*parseDouble("1e400"), INFINITY);
    EXPECT_EQ(formatDouble(0.1), "0.1");
    EXPECT_EQ(formatDouble(-2.5), "-2.5");
    EXPECT_EQ(formatDouble(NAN), "NaN");
    EXPECT_EQ(formatDouble(-INFINITY), "-Infinity");
    // Compared exactly: the printed form must carry enough digits to give back the very same
    // double.
    EXPECT_EQ(*parseDouble(formatDouble(1.0 / 3.0)), 1.0 / 3.0);
}

using NumbersInADecimalCommaLocale = testsupport::DecimalCommaLocale;
} // namespace

TEST(Numbers, ParsesAndPrintsWithoutLocale) {
    checkReadingAndPrinting();
}

// The user's locale never changes what a file means.
TEST_F(NumbersInADecimalCommaLocale, ParsesAndPrintsAsInTheCLocale) {
    // Proves that the comma locale is really active; otherwise the second run would repeat the
    // first.
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << installed();
    checkReadingAndPrinting();
}

TEST(Numbers, IntegersAndSafeConversion) {
    EXPECT_EQ(parseInt("42"), 42);
    EXPECT_EQ(parseInt("-7"), -7);
    EXPECT_FALSE(parseInt("4.2"));
    EXPECT_FALSE(parseInt("99999999999999999999"));
    EXPECT_EQ(toIntOr(NAN, -1), -1);
    EXPECT_EQ(toIntOr(INFINITY, -1), -1);
    // The fraction is cut off, not rounded. NaN and infinity have no int value, so they take the
    // fallback.
    EXPECT_EQ(toIntOr(3.9, -1), 3);
}

TEST(Numbers, LeadingRealOfACell) {
    struct Case {
        const char* text;
        double value;
    };
    // Leading blanks are skipped and reading stops where the number ends. An exponent without
    // digits is dropped, so "2E" is 2, while "1e+2e" is 100 with a stray letter after it.
    for (const auto& c : {Case{"12px", 12}, Case{"  -1.5e3x", -1500}, Case{"2E", 2}, Case{"+.5", 0.5},
                          Case{"7.", 7}, Case{"1e+2e", 100}})
        EXPECT_DOUBLE_EQ(parseLeadingDouble(c.text), c.value) << c.text;
    for (const char* none : {"", "px", ".", "-", "e5"})
        EXPECT_TRUE(std::isnan(parseLeadingDouble(none))) << none;
}

TEST(Numbers, NumbersAsTextsShowThem) {
    struct Case {
        double value;
        const char* text;
    };
    // Negative zero loses its sign here, so no text shows "-0". Large whole numbers such as
    // 100000000 stay in plain digits.
    for (const auto& c : {Case{2.0, "2"}, Case{-0.0, "0"}, Case{0.0, "0"}, Case{-5, "-5"}, Case{0.66, "0.66"},
                          Case{100000000, "100000000"}, Case{100001, "100001"}, Case{-0.34, "-0.34"},
                          Case{1e-7, "1e-07"}, Case{1e21, "1e+21"}, Case{NAN, "NaN"}})
        EXPECT_EQ(formatNumber(c.value), c.text) << c.text;
}
