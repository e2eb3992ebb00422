#include "zentho/skeletal/utils/NumberScanner.h"

#include "platform/Numbers.h"

#include <cmath>
#include <limits>
#include <string>

namespace zentho::skeletal::utils {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t skipSpace(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    return i;
}

} // namespace

double scanLeadingNumber(std::string_view text) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::size_t i = skipSpace(text);
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number += text[i++];
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        number += text[i++];
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1, fraction = 0;
        while (j < text.size() && isDigit(text[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            if (digits == 0) number += '0';
            if (fraction > 0) number.append(text.substr(i, j - i));
            digits += fraction;
            i = j;
        }
    }
    if (digits == 0) return nan;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < text.size() && isDigit(text[j]))
            ++j;
        if (j > expStart) number.append(text.substr(i, j - i));
    }
    return platform::parseDouble(number).value_or(nan);
}

std::int32_t scanLeadingInteger(std::string_view text) {
    std::size_t i = skipSpace(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    double value = 0;
    bool any = false;
    while (i < text.size() && isDigit(text[i])) {
        value = value * 10 + (text[i++] - '0');
        any = true;
    }
    if (!any) return 0;
    return toInt32(negative ? -value : value);
}

std::int32_t toInt32(double value) {
    if (!std::isfinite(value)) return 0;
    const double two32 = 4294967296.0;
    double wrapped = std::fmod(std::trunc(value), two32);
    if (wrapped < 0) wrapped += two32;
    if (wrapped >= 2147483648.0) wrapped -= two32;
    return static_cast<std::int32_t>(wrapped);
}

std::int32_t clampToInt32(double value, std::int32_t fallback) {
    if (std::isnan(value)) return fallback;
    if (value <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value);
}

} // namespace zentho::skeletal::utils
