/*
 * Turns the text of curve settings into a function type or a number. The number reader finds where
 * the leading number ends by its own scan and passes just that piece to the platform's parser,
 * while the decimal-comma reader swaps the commas and then uses the same scan.
 */
#include "currentGame/idle/utils/IdleUtils.h"

#include "platform/Numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace currentGame::idle::utils {

namespace {
// Compares characters directly, so the answer does not depend on the locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

FunctionType IdleUtils::parseFunctionType(std::string_view text) {
    return text == "LINEAL" ? FunctionType::LINEAR : FunctionType::EXPONENTIAL;
}

double IdleUtils::parseLeadingReal(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Digits before and after the point are counted together: ".5" passes this scan, while "." or
    // a lone sign does not.
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0) return std::numeric_limits<double>::quiet_NaN();
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        // A separate index leaves the end of the number alone until a digit follows, so "3e+" is
        // cut to "3".
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && isDigit(text[j]))
            ++j, ++expDigits;
        if (expDigits > 0) end = j; // an "E" without digits is not part of the number
    }
    std::string number(text.substr(start, end - start));
    auto value = platform::parseDouble(number);
    return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

double IdleUtils::parseFloatValue(std::string_view text) {
    std::string pointed(text);
    // Every comma is replaced, so "1,234,5" reads as 1.234: the scan stops at the second point.
    for (char& c : pointed)
        if (c == ',') c = '.';
    return parseLeadingReal(pointed);
}

} // namespace currentGame::idle::utils
