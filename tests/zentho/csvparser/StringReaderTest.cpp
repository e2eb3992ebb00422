#include "zentho/csvparser/csv/StringReader.h"

#include <gtest/gtest.h>

using zentho::csvparser::csv::FormatOptions;
using zentho::csvparser::csv::StringReader;
using Rows = std::vector<std::vector<std::string>>;

namespace {
Rows readAll(const std::string& text, FormatOptions format = {}, bool defaults = true) {
    StringReader reader(text, format, defaults);
    Rows rows;
    while (reader.hasNext())
        rows.push_back(reader.next());
    return rows;
}
} // namespace

TEST(StringReader, DialectTable) {
    struct Case {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"leading line end gives an empty row", "\na,b", {{}, {"a", "b"}}},
        {"CR LF rows and no final line end", "ID,N\r\nP1,x", {{"ID", "N"}, {"P1", "x"}}},
        {"final line end changes nothing", "a,b\r\n", {{"a", "b"}}},
        {"trailing separator then CR LF", "P1,x,\r\nP2,y,", {{"P1", "x", ""}, {"P2", "y", ""}}},
        {"blank lines vanish, CR and LF alike", "a\r\n\r\n\nb\rc", {{"a"}, {"b"}, {"c"}}},
        {"separators make empty cells", ",a,,b", {{"", "a", "", "b"}}},
        {"quoted cells keep separators and line ends",
         "\"1,20E+03\",\"SWORD,WOOD\",\"x\r\ny\"",
         {{"1,20E+03", "SWORD,WOOD", "x\r\ny"}}},
        {"empty quoted cell", "\"\",a", {{"", "a"}}},
        {"no doubled-quote escape", "\"a\"\"b\",c", {{"a", "b\"", "c"}}},
        {"escapes are dropped, an escaped quote still closes", "\"a\\\\b\",\"c\\\"d", {{"ab", "c", ""}}},
        {"quote inside an unquoted cell is ordinary", "ab\"c,d", {{"ab\"c", "d"}}},
        {"blanks belong to cells", "a, b ", {{"a", " b "}}},
        {"character after a closing quote is stepped over", "\"a\"xb,c", {{"a", "b", "c"}}},
        {"unclosed quote swallows the rest", "a,\"bc\r\nd,e", {{"a", ""}}},
        {"unclosed quote as first cell", "\"abc", {{}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readAll(c.text), c.rows) << c.name;
}

TEST(StringReader, FormatOptions) {
    // With the defaults flag, the caller's separator is overwritten.
    FormatOptions semicolon;
    semicolon.sep = ";;";
    EXPECT_EQ(readAll("a;b,c", semicolon, true), (Rows{{"a;b", "c"}}));
    // Without it, only the first character of the option counts.
    EXPECT_EQ(readAll("a;b,c", semicolon, false), (Rows{{"a", "b,c"}}));
    // Another line delimiter switches row ends off: the whole text is one row.
    FormatOptions noRows;
    noRows.linedel = "|";
    EXPECT_EQ(readAll("a,b\r\nc", noRows), (Rows{{"a", "b\r\nc"}}));
}

TEST(StringReader, NextAfterEndIsEmpty) {
    StringReader reader("a");
    ASSERT_TRUE(reader.hasNext());
    EXPECT_EQ(reader.next(), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(reader.hasNext());
    EXPECT_TRUE(reader.next().empty());
}
