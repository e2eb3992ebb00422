/*
 * Shortens a number by dividing out its groups of thousands and adding the suffix of that group.
 */
#include "zentho/utils/NumberUtil.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace zentho::utils {

namespace {
const std::array<const char*, 10> SUFFIXES = {" ", "K", "M", "B", "T", "Qa", "Qi", "Sx", "Sp", "Oc"};

// "%3.3f": three decimals, at least three characters, whatever the user's locale.
std::string fixed3(double value) {
    // The largest double has 309 digits before the point, so sign, point and decimals still fit.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
    std::string text(buffer, result.ptr);
    if (text.size() < 3) text.insert(0, 3 - text.size(), ' ');
    return text;
}
} // namespace

std::string NumberUtil::simplifyBigNumber(double value, bool) {
    // Natural to decimal logarithm: 1234567 gives about 6.09, so exponent 6, group 2 and "1.235
    // M".
    const double log = std::log(value) * 0.4342944819032517;
    std::int32_t exponent = 0;
    // Zero gives minus infinity and a negative value NaN; both keep exponent 0 and are printed
    // unscaled.
    if (std::isfinite(log)) exponent = static_cast<std::int32_t>(std::floor(log));
    const int group = static_cast<int>(std::floor(exponent / 3.0));
    if (group >= static_cast<int>(SUFFIXES.size())) return "lots";
    std::string suffix = group >= 0 ? SUFFIXES[group] : "";
    if (group > 0) value /= std::pow(1000.0, group);
    return fixed3(value) + " " + suffix;
}

} // namespace zentho::utils
