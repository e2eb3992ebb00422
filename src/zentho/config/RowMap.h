#pragma once

#include <tsl/ordered_map.h>

#include <optional>
#include <string>

namespace zentho::config {

// One data row of a table: column name → cell text, with no value for a column the row lacks.
// Columns keep the header's order.
using RowMap = tsl::ordered_map<std::string, std::optional<std::string>>;

// The cell of a column, or none when the row lacks it.
inline const std::optional<std::string>* findCell(const RowMap& row, const std::string& column) {
    auto it = row.find(column);
    return it == row.end() ? nullptr : &it->second;
}

// The cell text, "" when the row lacks the column.
inline std::string cellText(const RowMap& row, const std::string& column) {
    auto* cell = findCell(row, column);
    return cell && *cell ? **cell : std::string();
}

} // namespace zentho::config
