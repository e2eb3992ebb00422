/*
 * Reads and prints numbers with from_chars and to_chars, which ignore the locale, and adds the
 * rules for signs, special words, overflow and wrapping. The strict readers return nothing on text
 * they refuse. The leading readers find where the number ends and pass it on: parseLeadingDouble
 * gives its slice to parseDouble, parseLeadingInt32 its sum to wrapToInt32. No state is kept
 * between calls.
 */
#include "platform/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {
// Folds only the ASCII letters, by hand, so the locale has no say here either.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}
} // namespace

std::optional<double> parseDouble(std::string_view text) {
    if (text.empty()) return std::nullopt;
    bool negative = false;
    std::string_view body = text;
    // from_chars accepts no plus, so the sign is taken off here and applied again at the end.
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (equalsIgnoreCase(body, "nan")) return std::numeric_limits<double>::quiet_NaN();
    if (equalsIgnoreCase(body, "inf") || equalsIgnoreCase(body, "infinity"))
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // A second sign is refused here, because from_chars would take the minus left over from "--5".
    if (body.empty() || body.front() == '+' || body.front() == '-') return std::nullopt;
    double value = 0;
    const auto* begin = body.data();
    const auto* end = body.data() + body.size();
    auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // from_chars refuses values that round to zero or overflow; keep the IEEE reading of them.
        bool hasNonZeroMantissa = false;
        for (const char* c = begin; c != end && *c != 'e' && *c != 'E'; ++c)
            if (*c >= '1' && *c <= '9') hasNonZeroMantissa = true;
        const char* e = begin;
        while (e != end && *e != 'e' && *e != 'E')
            ++e;
        const bool negativeExponent = e != end && e + 1 != end && e[1] == '-';
        // "1e999" has a nonzero digit and no minus in its exponent, so it becomes infinity;
        // "1e-999" becomes 0. The sign is still applied below, so "-1e999" is minus infinity.
        if (!hasNonZeroMantissa || negativeExponent)
            value = 0.0;
        else
            value = std::numeric_limits<double>::infinity();
        ptr = end;
        ec = std::errc();
    }
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return negative ? -value : value;
}

std::optional<long long> parseInt(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view body = text;
    // from_chars reads a minus by itself but not a plus.
    if (body.front() == '+') body.remove_prefix(1);
    long long value = 0;
    auto [ptr, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || ptr != body.data() + body.size() || body.empty()) return std::nullopt;
    return value;
}

double parseLeadingDouble(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    const std::size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Digits are counted on both sides of the point, so ".5" and "5." are numbers and a lone "."
    // is not.
    std::size_t digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    // Words such as "Infinity" end here as NaN, although parseDouble would read them.
    if (digits == 0) return std::numeric_limits<double>::quiet_NaN();
    std::size_t end = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < text.size() && isDigit(text[j]))
            ++j, ++expDigits;
        if (expDigits > 0) end = j; // an "E" without digits is not part of the number
    }
    return parseDouble(text.substr(start, end - start)).value_or(std::numeric_limits<double>::quiet_NaN());
}

std::int32_t parseLeadingInt32(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Summed in a double, so a long run of digits cannot overflow an integer before the wrap. Past
    // 2^53 the sum is rounded, and the result follows the rounded sum.
    double value = 0;
    bool any = false;
    while (i < text.size() && isDigit(text[i])) {
        value = value * 10 + (text[i++] - '0');
        any = true;
    }
    if (!any) return 0;
    return wrapToInt32(negative ? -value : value);
}

std::int32_t wrapToInt32(double value) {
    if (!std::isfinite(value)) return 0;
    const double two32 = 4294967296.0;
    // fmod keeps the sign of its first operand, so a negative remainder is first lifted into 0 to
    // 2^32, and the upper half is then moved below zero. 4294967295 gives -1; -4294967297 leaves
    // -1, is lifted to 4294967295 and comes back as -1.
    double wrapped = std::fmod(std::trunc(value), two32);
    if (wrapped < 0) wrapped += two32;
    if (wrapped >= 2147483648.0) wrapped -= two32;
    return static_cast<std::int32_t>(wrapped);
}

std::string formatDouble(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, ptr);
}

std::string formatNumber(double value) {
    // -0 compares equal to 0, so both leave here without a sign.
    if (value == 0) return "0";
    if (!std::isfinite(value)) return formatDouble(value);
    const double magnitude = std::fabs(value);
    // The format is chosen by size, because to_chars left to itself picks the shorter form and may
    // print a large whole number with an exponent. 1e20 comes out with all its 21 digits.
    const auto format =
        magnitude >= 1e21 || magnitude < 1e-6 ? std::chars_format::scientific : std::chars_format::fixed;
    char buffer[400];
    auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value, format);
    return std::string(buffer, ptr);
}

long long toIntOr(double value, long long fallback) {
    if (!std::isfinite(value)) return fallback;
    // The bound lies just below 2^63, about 9.223e18, so what passes fits a long long; casting a
    // double outside that range is undefined. The cast cuts toward zero: -1.9 gives -1.
    if (value >= 9.2e18 || value <= -9.2e18) return fallback;
    return static_cast<long long>(value);
}

} // namespace platform
