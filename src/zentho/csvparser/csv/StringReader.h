#pragma once

#include "zentho/csvparser/csv/RowParser.h"

#include <optional>
#include <string>
#include <vector>

namespace zentho::csvparser::csv {

// Iterates the rows of one CSV text: `while (reader.hasNext()) use(reader.next());`.
class StringReader {
public:
    StringReader(std::string text, FormatOptions format = {}, bool useDefaults = true);

    // Parses the next row; the parsing happens here, not in `next`.
    bool hasNext();
    const std::vector<std::string>& next() const;
    StringReader& iterator() { return *this; }
    const FormatOptions& get_format() const { return _format; }

private:
    FormatOptions _format;
    RowParser _sr;
    std::optional<std::vector<std::string>> _current;
};

} // namespace zentho::csvparser::csv
