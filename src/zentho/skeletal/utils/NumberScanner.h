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

} // namespace zentho::skeletal::utils
