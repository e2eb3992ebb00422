/*
 * Forwards number reading and 32-bit wrapping to the platform's routines, and adds a conversion
 * that stops at the ends of the range.
 */
#include "zentho/skeletal/utils/NumberScanner.h"

#include "platform/Numbers.h"

#include <cmath>
#include <limits>

namespace zentho::skeletal::utils {

double scanLeadingNumber(std::string_view text) {
    return platform::parseLeadingDouble(text);
}

std::int32_t scanLeadingInteger(std::string_view text) {
    return platform::parseLeadingInt32(text);
}

std::int32_t toInt32(double value) {
    return platform::wrapToInt32(value);
}

std::int32_t clampToInt32(double value, std::int32_t fallback) {
    // Must come first: NaN fails both comparisons below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value)) return fallback;
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace zentho::skeletal::utils
