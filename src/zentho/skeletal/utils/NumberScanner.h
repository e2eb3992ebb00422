#pragma once

#include <cstdint>
#include <string_view>

namespace zentho::skeletal::utils {

// Locale-free readers for the numbers of the skeleton and atlas files.

// The longest leading decimal number after white space ("12px" reads 12); NaN when there is none.
double scanLeadingNumber(std::string_view text);
// The leading decimal digits with an optional sign; 0 when there are none.
std::int32_t scanLeadingInteger(std::string_view text);
// Cut toward zero and wrapped to 32 bits; NaN and infinities give 0.
std::int32_t toInt32(double value);
// A whole count held to the 32-bit range; NaN gives `fallback`.
std::int32_t clampToInt32(double value, std::int32_t fallback);
// Sum of depths that wraps instead of overflowing.
inline std::int32_t addWrapped(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

} // namespace zentho::skeletal::utils
