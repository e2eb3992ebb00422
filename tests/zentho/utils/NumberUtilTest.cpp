/*
 * Pins down the exact text of shortened numbers, trailing blanks included, and checks that a
 * shuffle only reorders its list.
 */
#include "zentho/utils/NumberUtil.h"
#include "zentho/utils/RandomHelper.h"

#include "platform/Services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

using zentho::utils::NumberUtil;
using zentho::utils::RandomHelper;

// A large value is divided by a power of 1000 and printed with three decimals: 1234567 / 1000000 =
// 1.234567 gives "1.235 M". The blanks after unsuffixed numbers are part of the expected text.
TEST(NumberUtil, SimplifiesByMagnitudeGroup) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {999, "999.000  "},
        {1000, "1000.000  "},
        {1001, "1.001 K"},
        {1234567, "1.235 M"},
        {2500000000.0, "2.500 B"},
        {0, "0.000  "},
        {0.5, "0.500 "},
        {1e31, "lots"},
        {-5, "-5.000  "},
        {std::numeric_limits<double>::quiet_NaN(), "nan  "},
        // Exact powers of ten fall one group short; the last suffix holds up to e = 29.
        {1e6, "1000.000 K"},
        {999999, "999.999 K"},
        {1e30, "1000.000 Oc"},
        {123456789012.0, "123.457 B"},
        {0.001, "0.001 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NumberUtil::simplifyBigNumber(c.value, true), c.text) << c.value;
}

TEST(RandomHelper, ShuffleKeepsElementsAndHandlesTinyLists) {
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(7));
    std::vector<int> empty;
    EXPECT_TRUE(RandomHelper::shuffle(empty).empty());
    std::vector<int> one{4};
    EXPECT_EQ(RandomHelper::shuffle(one), std::vector<int>{4});
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    // This is a copy, so the sort below leaves the shuffled list alone. Equal sorted contents
    // prove that no element was lost or doubled.
    auto shuffled = RandomHelper::shuffle(many);
    std::sort(shuffled.begin(), shuffled.end());
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    platform::Services::reset();
}
