/*
 * Steps through a CSV text row by row, with `hasNext` doing the parsing and `next` handing out the
 * stored result.
 */
#include "zentho/csvparser/csv/StringReader.h"

namespace zentho::csvparser::csv {

namespace {
FormatOptions prepared(FormatOptions format, bool useDefaults) {
    if (useDefaults) RowParser::formatDefaults(format);
    return format;
}
const std::vector<std::string> kNoRow;
} // namespace

// `_format` is declared before `_sr`, so the parser is built from the prepared options.
StringReader::StringReader(std::string text, FormatOptions format, bool useDefaults)
    : _format(prepared(std::move(format), useDefaults)), _sr(_format) {
    _sr.set_csv(std::move(text));
}

// Each call consumes a row, so calling it twice without `next` skips one.
bool StringReader::hasNext() {
    if (_sr.get_pos() >= _sr.get_csv().size()) {
        _current.reset();
        return false;
    }
    _current = _sr.parseFields();
    _sr.eatEol();
    return true;
}

const std::vector<std::string>& StringReader::next() const {
    return _current ? *_current : kNoRow;
}

} // namespace zentho::csvparser::csv
