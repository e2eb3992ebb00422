#pragma once

#include "platform/EventDispatcher.h"
#include "zentho/config/RowMap.h"
#include "zentho/csvparser/csv/StringReader.h"

#include <tsl/ordered_map.h>

#include <string>

namespace zentho::config {

// Base of every configuration table: reads one CSV text, keeps each data row under the cell of its
// key column ("ID") and announces with a "complete" event that the rows are ready.
// Rows are kept in file order (a repeated key keeps the position of its first row and the later cells).
class CSVConfig : public platform::EventDispatcher {
public:
    static constexpr const char* EVENT_COMPLETE = "complete";
    using Rows = tsl::ordered_map<std::string, RowMap>;

    CSVConfig() = default;
    ~CSVConfig() override = default;

    // Loads an embedded table by asset path; the completion event comes before this returns.
    // A missing file is traced and loads as an empty table. Remote loading is not offered.
    void load(const std::string& path, bool isRemote = false);
    // Keys the rows of a text and dispatches the completion event.
    void loadData(const std::string& text);

    const Rows& get_config() const { return _config; }
    const RowMap* getRow(const std::string& key) const;
    const std::string& get_path() const { return _path; }
    // The row number (the header being row 1) of a stored key, for messages; 0 when unknown.
    int rowNumberOf(const std::string& key) const;
    // "<path> row <n>", the prefix of every message about one row.
    std::string whereIs(const std::string& key) const;

protected:
    // Keys the rows; derived tables call this first, then build their records from `_config`.
    virtual void processRows(csvparser::csv::StringReader& reader, const std::string& keyColumn = "ID");

    Rows _config;

private:
    std::string _path = "(text)";
    tsl::ordered_map<std::string, int> _rowNumbers;
};

} // namespace zentho::config
