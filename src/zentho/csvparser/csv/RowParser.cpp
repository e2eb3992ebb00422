/*
 * Cuts a CSV text into cells with a cursor, `_pos`, that the parsing methods share and move
 * forward. `parseFields` collects cells from `parseField` until a row ends, and `parseField` picks
 * the quoted or unquoted routine by the cell's first character. The cursor is left on the line
 * end, so the caller runs `eatEol` before asking for the next row; without that, `parseFields`
 * would return an empty row and not advance.
 */
#include "zentho/csvparser/csv/RowParser.h"

namespace zentho::csvparser::csv {

namespace {
// An empty option counts as absent, because `front()` must not be called on an empty string.
char firstOr(const std::optional<std::string>& option, char fallback) {
    return option && !option->empty() ? option->front() : fallback;
}
} // namespace

RowParser::RowParser(const FormatOptions& format)
    : _sep(firstOr(format.sep, ',')), _quote(firstOr(format.quote, '"')),
      _escape(firstOr(format.escape, '\\')), _rowEnds(firstOr(format.linedel, '\n') == '\n') {}

void RowParser::formatDefaults(FormatOptions& format) {
    format.sep = ",";
    format.quote = "\"";
    format.escape = "\\";
}

const std::string& RowParser::set_csv(std::string text) {
    _csv = std::move(text);
    _length = _csv.size();
    _pos = 0;
    return _csv;
}

std::optional<std::string> RowParser::parseField() {
    if (_pos >= _length) return std::nullopt;
    if (_csv[_pos] == _quote) return parseQuoted();
    return parseUnquoted();
}

// Separators and line ends between the quotes are plain text here: "a,b" in quotes gives the one
// cell a,b.
std::optional<std::string> RowParser::parseQuoted() {
    ++_pos; // the opening quote
    std::string collected;
    std::size_t segment = _pos;
    while (_pos < _length) {
        const char c = _csv[_pos];
        if (c == _quote) {
            collected.append(_csv, segment, _pos - segment);
            ++_pos;
            return collected;
        }
        if (c == _escape) {
            collected.append(_csv, segment, _pos - segment);
            ++_pos;
            segment = _pos;
            continue; // the character after the escape is looked at like any other
        }
        ++_pos;
    }
    _pos = _length + 1; // never closed: the rest of the text is swallowed
    return std::nullopt;
}

// An empty cell before a separator is an empty string, but nothing before a line end is no value,
// which tells `parseFields` that the row is over.
std::optional<std::string> RowParser::parseUnquoted() {
    const std::size_t start = _pos;
    while (_pos < _length) {
        const char c = _csv[_pos];
        if (c == _sep) return _csv.substr(start, _pos - start);
        if (isLineEnd(c)) {
            if (_pos == start) return std::nullopt;
            return _csv.substr(start, _pos - start);
        }
        ++_pos;
    }
    return _csv.substr(start);
}

std::vector<std::string> RowParser::parseFields() {
    std::vector<std::string> row;
    bool passedSeparator = false;
    for (;;) {
        auto cell = parseField();
        if (!cell) {
            // A separator promises one more cell: "a," gives "a" and "", while a blank line gives
            // no cells at all.
            if (passedSeparator) row.emplace_back();
            return row;
        }
        row.push_back(std::move(*cell));
        if (_pos >= _length || isLineEnd(_csv[_pos])) return row;
        ++_pos; // the separator, or whatever follows a closing quote
        passedSeparator = true;
    }
}

// Takes the whole run of line ends, so CR LF pairs and blank lines between two rows yield no extra
// row.
void RowParser::eatEol() {
    while (_pos < _length && (_csv[_pos] == '\r' || _csv[_pos] == '\n'))
        ++_pos;
}

} // namespace zentho::csvparser::csv
