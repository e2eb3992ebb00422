#pragma once

#include "currentGame/idle/utils/FunctionType.h"
#include "currentGame/types/Enumeration.h"
#include "zentho/config/RowMap.h"

#include <tsl/ordered_map.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace currentGame::config {

using zentho::config::RowMap;

// A cell that a record cannot be built from; the table traces it with file and row and skips the row.
class CellError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Id and count items of a pair-list cell ("ROCK:1,WOOD:1"), in the order written.
using PairList = std::vector<std::pair<std::string, int>>;

// The nine ways a table cell is read. The text readers never fail; the row readers throw CellError
// where the cell cannot give a value (a missing list or real column, an unknown enumeration name).
namespace cells {

// Leading blanks, a sign and decimal digits ("0x" for hexadecimal); the rest ignored; 0 without a number.
int toInteger(std::string_view text);
// The whole cell as a number cut toward zero, blanks around it allowed; 0 for anything else.
int toNumber(std::string_view text);
// Decimal comma real: "1,20E+03" is 1200; not-a-number without a number.
double toReal(std::string_view text);
idle::utils::FunctionType toCurveKind(std::string_view text);
bool toFlag(std::string_view text, std::string_view trueText);
// Split at every ","; the empty text gives one empty item.
std::vector<std::string> toList(std::string_view text);
// Items split at the first ":" into an id and an integer count (0 without ":").
PairList toPairList(std::string_view text);

// Row readers: the column's cell converted; a column the row lacks reads as the empty text where
// that is harmless (text, integer, number, curve kind, flag) and is an error where it is not.
std::string text(const RowMap& row, const std::string& column);
int integer(const RowMap& row, const std::string& column);
int number(const RowMap& row, const std::string& column);
double real(const RowMap& row, const std::string& column);
// A real that must hold a number: the catalogue's prices, incomes and upkeep, where not-a-number
// would silently poison a member's money. A cell without a number is a CellError.
double finiteReal(const RowMap& row, const std::string& column);
idle::utils::FunctionType curveKind(const RowMap& row, const std::string& column);
bool flag(const RowMap& row, const std::string& column, std::string_view trueText);
std::vector<std::string> list(const RowMap& row, const std::string& column);
PairList pairList(const RowMap& row, const std::string& column);

// Count cells (spots, levels, army sizes, ticks) hold what the game allocates or loops over: a value
// outside [least, most] is a CellError naming the column, so a typing slip cannot exhaust memory.
// A column the row lacks reads as 0, as `integer` does.
int count(const RowMap& row, const std::string& column, int least, int most);
// A pair list whose counts must each lie in [least, most].
PairList countList(const RowMap& row, const std::string& column, int least, int most);

// The cell text of a column that must be present.
const std::string& required(const RowMap& row, const std::string& column);

template <class E> E enumeration(const RowMap& row, const std::string& column) {
    const std::string& name = required(row, column);
    auto value = types::enumFromName<E>(name);
    if (!value)
        throw CellError("\"" + name + "\" in column \"" + column + "\" names no value of its enumeration");
    return *value;
}

} // namespace cells
} // namespace currentGame::config
