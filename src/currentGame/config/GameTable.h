#pragma once

#include "zentho/config/CSVConfig.h"

#include <functional>
#include <string>

namespace currentGame::config {

// A table of the game that builds one record per row. A row whose record cannot be built (a missing
// column, an unknown enumeration name, a broken reference) is traced with its file and row and skipped.
class GameTable : public zentho::config::CSVConfig {
public:
    // Traces a problem with one row: the file, the row number and the key.
    void traceRow(const std::string& key, const std::string& problem) const;

protected:
    using RowBuilder = std::function<void(const std::string& key, const zentho::config::RowMap& row)>;
    // Walks the stored rows in file order; a CellError from `build` skips that row only.
    void buildEach(const RowBuilder& build);
};

} // namespace currentGame::config
