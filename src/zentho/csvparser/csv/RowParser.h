#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zentho::csvparser::csv {

// Dialect options of the reader; only the first character of each given text counts.
struct FormatOptions {
    std::optional<std::string> sep;
    std::optional<std::string> quote;
    std::optional<std::string> escape;
    std::optional<std::string> linedel;
};

// A cursor over one CSV text that parses one cell or one row at a time.
class RowParser {
public:
    explicit RowParser(const FormatOptions& format = {});

    // Forces the default separator, quote and escape into the record; the line delimiter is kept.
    static void formatDefaults(FormatOptions& format);

    const std::string& set_csv(std::string text);
    const std::string& get_csv() const { return _csv; }
    std::size_t get_pos() const { return _pos; }

    std::vector<std::string> parseFields();
    std::optional<std::string> parseField();
    void eatEol();

private:
    bool isLineEnd(char c) const { return _rowEnds && (c == '\r' || c == '\n'); }
    std::optional<std::string> parseQuoted();
    std::optional<std::string> parseUnquoted();

    std::string _csv;
    std::size_t _length = 0;
    std::size_t _pos = 0;
    char _sep;
    char _quote;
    char _escape;
    bool _rowEnds; // only the default line delimiter makes CR and LF end a row
};

} // namespace zentho::csvparser::csv
