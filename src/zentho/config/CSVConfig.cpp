/*
 * Turns a CSV text into rows that can be looked up by key. `load` fetches the text and hands it to
 * `loadData`, which empties the table, lets the virtual `processRows` fill it from a
 * `StringReader` and only then dispatches the completion event. Rows stored here also get an entry
 * in `_rowNumbers` under the same key, from which `whereIs` builds the prefix of messages.
 */
#include "zentho/config/CSVConfig.h"

#include "platform/AssetText.h"
#include "platform/Trace.h"

#include <vector>

namespace zentho::config {

void CSVConfig::load(const std::string& path, bool isRemote) {
    _path = path;
    if (isRemote) {
        platform::trace("ERROR: remote tables are not supported: " + path);
        return;
    }
    auto text = platform::readAssetText(path);
    if (!text) {
        platform::trace("ERROR: configuration table not found: " + path + " (loaded as an empty table)");
        // An empty text still goes through `loadData`, so listeners get their completion event for
        // a missing file too.
        text = std::string();
    }
    // A spreadsheet's byte-order mark would become part of the first column's name and hide "ID".
    static const std::string bom = "\xEF\xBB\xBF";
    if (text->rfind(bom, 0) == 0) text->erase(0, bom.size());
    loadData(*text);
}

void CSVConfig::loadData(const std::string& text) {
    csvparser::csv::FormatOptions format;
    format.sep = ",";
    csvparser::csv::StringReader reader(text, format, true);
    _config = Rows();
    _rowNumbers.clear();
    processRows(reader);
    platform::Event complete(EVENT_COMPLETE);
    dispatchEvent(complete);
}

// With the rows "ID,name", "a,x", "b" and "a,y" the table ends as a (name "y", row 4) followed by
// b (name without a value, row 3).
void CSVConfig::processRows(csvparser::csv::StringReader& reader, const std::string& keyColumn) {
    if (!reader.hasNext()) return;
    // A copy, since the next `hasNext()` replaces the row that `next()` refers to.
    const std::vector<std::string> header = reader.next();
    // The last header cell of the key's name holds the key, as a later duplicate column wins.
    int keyPosition = -1;
    for (std::size_t i = 0; i < header.size(); ++i)
        if (header[i] == keyColumn) keyPosition = static_cast<int>(i);

    int rowNumber = 1;
    while (reader.hasNext()) {
        ++rowNumber;
        const std::vector<std::string>& cells = reader.next();
        if (keyPosition >= 0 && cells.size() <= static_cast<std::size_t>(keyPosition)) {
            platform::trace(_path + " row " + std::to_string(rowNumber) +
                            ": too short to reach the column \"" + keyColumn + "\", row skipped");
            continue;
        }
        RowMap row;
        std::string key;
        for (std::size_t i = 0; i < header.size(); ++i) {
            std::optional<std::string> cell;
            if (i < cells.size()) cell = cells[i];
            // The length check above guarantees a value here, and the key has to be copied before
            // the cell is moved into the row.
            if (static_cast<int>(i) == keyPosition) key = *cell;
            row[header[i]] = std::move(cell);
        }
        _rowNumbers[key] = rowNumber;
        _config[key] = std::move(row);
    }
}

// The pointer leads into `_config`, so the next `loadData` leaves it dangling.
const RowMap* CSVConfig::getRow(const std::string& key) const {
    auto it = _config.find(key);
    return it == _config.end() ? nullptr : &it->second;
}

int CSVConfig::rowNumberOf(const std::string& key) const {
    auto it = _rowNumbers.find(key);
    return it == _rowNumbers.end() ? 0 : it->second;
}

std::string CSVConfig::whereIs(const std::string& key) const {
    return _path + " row " + std::to_string(rowNumberOf(key));
}

} // namespace zentho::config
