#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Locale-free number reading and printing: the user's locale never changes what a file means.

// Reads a whole decimal real ("12", "-1.5", "1e3", "NaN", "Infinity", "-inf"); none on any other text.
std::optional<double> parseDouble(std::string_view text);
// Reads a whole decimal integer; none on any other text or on overflow.
std::optional<long long> parseInt(std::string_view text);
// The longest decimal real at the start of the text, after blanks ("12px" is 12, "1.5e3x" is 1500,
// "2E" is 2); NaN when the text does not begin with a number. For table and markup attribute cells.
double parseLeadingDouble(std::string_view text);
// The leading decimal digits after blanks, with an optional sign, wrapped to 32 bits ("64px" is 64,
// "1e3" is 1); 0 when there are none. For the integer attributes of markup files.
std::int32_t parseLeadingInt32(std::string_view text);
// Cut toward zero and wrapped to 32 bits; NaN and infinities give 0.
std::int32_t wrapToInt32(double value);
// Shortest text that reads back to the same double ("NaN", "Infinity", "-Infinity" for the others).
std::string formatDouble(double value);
// A number as the game's texts show it: a whole value without a fraction or exponent ("2", "100000000"),
// -0 as "0", other values in the shortest decimal form that reads back ("0.66", "1e-7").
std::string formatNumber(double value);

// Converts to an integer only when the value is finite and in range; otherwise `fallback`.
long long toIntOr(double value, long long fallback);

} // namespace platform
