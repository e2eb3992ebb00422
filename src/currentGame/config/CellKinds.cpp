/*
 * Turns cell text into values in two layers. The text readers convert a string and fall back to a
 * default such as 0, while the row readers fetch a cell and pass it to them. Whether a row reader
 * fetches through text or required decides if a missing column reads as empty or throws CellError.
 * The count readers add a range check on top.
 */
#include "currentGame/config/CellKinds.h"

#include "currentGame/idle/utils/IdleUtils.h"
#include "platform/Numbers.h"

#include <climits>
#include <cmath>

namespace currentGame::config::cells {

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// Letters get their hexadecimal value first and the base then rules them out: 'a' is 10 in base 16
// but -1 in base 10.
int digitValue(char c, int base) {
    int v = -1;
    if (c >= '0' && c <= '9')
        v = c - '0';
    else if (c >= 'a' && c <= 'f')
        v = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        v = c - 'A' + 10;
    return v < base ? v : -1;
}

int clampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Each loop tests for empty first, since front and back need a character; a text of blanks alone
// ends as an empty view.
std::string_view trimmed(std::string_view t) {
    while (!t.empty() && isBlank(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isBlank(t.back()))
        t.remove_suffix(1);
    return t;
}
} // namespace

// Stops at the first character that is no digit, so "12abc" gives 12 and "-0x1F" gives -31.
int toInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    // The prefix counts only when a hexadecimal digit follows it; otherwise the 0 is read as
    // decimal and reading stops at the x.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
        i + 2 < text.size() && digitValue(text[i + 2], 16) >= 0) {
        base = 16;
        i += 2;
    }
    long long value = 0;
    // Once the value reaches 2^40 further digits are passed over without being added, so the long
    // long cannot overflow. Such a value is far outside int and ends as INT_MAX or INT_MIN.
    for (int d; i < text.size() && (d = digitValue(text[i], base)) >= 0; ++i)
        if (value < (1LL << 40)) value = value * base + d; // saturates far above any int
    return clampToInt(negative ? -value : value);
}

// Stricter than toInteger: one stray character makes the whole cell 0, so "12abc" gives 0 here and
// not 12.
int toNumber(std::string_view text) {
    std::string_view t = trimmed(text);
    if (t.empty()) return 0;
    std::string_view body = t;
    bool negative = false;
    if (body.front() == '+' || body.front() == '-') {
        negative = body.front() == '-';
        body.remove_prefix(1);
    }
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        if (negative || t.front() == '+') return 0; // signed hexadecimal is not a number
        long long value = 0;
        for (char c : body.substr(2)) {
            int d = digitValue(c, 16);
            if (d < 0) return 0;
            if (value < (1LL << 40)) value = value * 16 + d;
        }
        return clampToInt(value);
    }
    // Parses the trimmed text with its sign still on; body only served the hexadecimal test.
    auto value = platform::parseDouble(t);
    if (!value || std::isnan(*value)) return 0;
    return clampToInt(platform::toIntOr(std::trunc(*value), 0));
}

double toReal(std::string_view text) {
    return idle::utils::IdleUtils::parseFloatValue(text);
}

idle::utils::FunctionType toCurveKind(std::string_view text) {
    return idle::utils::IdleUtils::parseFunctionType(text);
}

// An exact comparison: letter case and surrounding blanks count.
bool toFlag(std::string_view text, std::string_view trueText) {
    return text == trueText;
}

// Gives one item more than there are commas, so the result is never empty. Blanks and empty items
// are kept: "A,,B" gives "A", "" and "B".
std::vector<std::string> toList(std::string_view text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (;;) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) {
            items.emplace_back(text.substr(start));
            return items;
        }
        items.emplace_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// "ROCK:2,WOOD" gives ROCK with 2 and WOOD with 0. Repeated ids stay separate pairs, and an empty
// text gives one pair of an empty id and 0.
PairList toPairList(std::string_view text) {
    PairList pairs;
    for (const std::string& item : toList(text)) {
        std::size_t colon = item.find(':');
        if (colon == std::string::npos)
            pairs.emplace_back(item, 0);
        else
            pairs.emplace_back(item.substr(0, colon), toInteger(std::string_view(item).substr(colon + 1)));
    }
    return pairs;
}

// Tells a column the row does not have from one that is there without a value. An empty string is
// a value and is returned. Do not keep the reference longer than the row.
const std::string& required(const RowMap& row, const std::string& column) {
    auto* cell = zentho::config::findCell(row, column);
    if (!cell) throw CellError("missing column \"" + column + "\"");
    if (!*cell) throw CellError("no cell in column \"" + column + "\"");
    return **cell;
}

std::string text(const RowMap& row, const std::string& column) {
    return zentho::config::cellText(row, column);
}
int integer(const RowMap& row, const std::string& column) {
    return toInteger(text(row, column));
}
int number(const RowMap& row, const std::string& column) {
    return toNumber(text(row, column));
}
double real(const RowMap& row, const std::string& column) {
    return toReal(required(row, column));
}
// Refuses infinities as well as not-a-number.
double finiteReal(const RowMap& row, const std::string& column) {
    const double value = real(row, column);
    if (!std::isfinite(value))
        throw CellError("\"" + required(row, column) + "\" in column \"" + column + "\" is not a number");
    return value;
}
idle::utils::FunctionType curveKind(const RowMap& row, const std::string& column) {
    return toCurveKind(text(row, column));
}
bool flag(const RowMap& row, const std::string& column, std::string_view trueText) {
    return toFlag(text(row, column), trueText);
}
std::vector<std::string> list(const RowMap& row, const std::string& column) {
    return toList(required(row, column));
}
PairList pairList(const RowMap& row, const std::string& column) {
    return toPairList(required(row, column));
}

namespace {
void checkBounds(int value, const std::string& cell, const std::string& column, int least, int most) {
    if (value >= least && value <= most) return;
    throw CellError("\"" + cell + "\" in column \"" + column + "\" is outside " + std::to_string(least) +
                    " to " + std::to_string(most));
}
} // namespace

// The bounds apply to the fallback 0 too, so with a least of 1 a missing column or a cell without
// a number throws.
int count(const RowMap& row, const std::string& column, int least, int most) {
    const std::string cell = text(row, column);
    const int value = toInteger(cell);
    checkBounds(value, cell, column, least, most);
    return value;
}

// One count out of range rejects the whole cell. An item without ":" counts as 0 and is checked
// like the others.
PairList countList(const RowMap& row, const std::string& column, int least, int most) {
    const std::string& cell = required(row, column);
    PairList pairs = toPairList(cell);
    for (const auto& [id, n] : pairs)
        checkBounds(n, cell, column, least, most);
    return pairs;
}

} // namespace currentGame::config::cells
