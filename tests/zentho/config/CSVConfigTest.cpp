#include "zentho/config/CSVConfig.h"
#include "../../support/TempDir.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using zentho::config::CSVConfig;

namespace {
struct Table : CSVConfig {
    int completions = 0;
    Table() {
        addEventListener(EVENT_COMPLETE, [this](platform::Event&) { ++completions; });
    }
    std::vector<std::string> keys() const {
        std::vector<std::string> out;
        for (const auto& [key, row] : _config)
            out.push_back(key);
        return out;
    }
};
} // namespace

TEST(CSVConfig, KeyingRules) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {"empty text", "", {}},
        {"header only", "ID,NAME", {}},
        {"file order kept", "ID,NAME\r\nB,b\r\nA,a\r\nC,c", {"B", "A", "C"}},
        {"repeated key keeps its first position", "ID,NAME\r\nA,1\r\nB,2\r\nA,3", {"A", "B"}},
        {"no ID column keys everything under the empty text", "X,NAME\r\nA,1\r\nB,2", {""}},
        {"key column need not come first", "NAME,ID\r\nx,K1\r\ny,K2", {"K1", "K2"}},
    };
    for (const auto& c : cases) {
        Table table;
        table.loadData(c.text);
        EXPECT_EQ(table.keys(), c.keys) << c.name;
        EXPECT_EQ(table.completions, 1) << c.name;
    }
}

TEST(CSVConfig, RowCells) {
    Table table;
    table.loadData("ID,NAME,COST\r\nA,first,1\r\nA,second,2,extra\r\nB,short\r\nD,dup,\"1,5\"");
    const auto* a = table.getRow("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->at("NAME"), "second"); // the later row wins
    EXPECT_EQ(a->size(), 3u);           // cells beyond the header are dropped
    const auto* b = table.getRow("B");
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->at("COST").has_value()); // no value, not ""
    EXPECT_EQ(table.getRow("D")->at("COST"), "1,5");
    EXPECT_EQ(table.getRow("missing"), nullptr);
}

TEST(CSVConfig, DuplicateHeaderLaterColumnWins) {
    Table table;
    table.loadData("ID,V,ID,V\r\nfirst,1,second,2");
    ASSERT_EQ(table.keys(), std::vector<std::string>{"second"});
    EXPECT_EQ(table.getRow("second")->at("V"), "2");
}

TEST(CSVConfig, RowTooShortForItsKeyIsTracedAndSkipped) {
    platform::TraceCapture traces;
    Table table;
    table.loadData("NAME,COST,ID\r\nx,1,K1\r\ny,2\r\nz,3,K3");
    EXPECT_EQ(table.keys(), (std::vector<std::string>{"K1", "K3"}));
    EXPECT_TRUE(traces.contains("row 3")) << "the trace names the row";
}

TEST(CSVConfig, ReloadStartsEmptyAndLateListenersHearNothing) {
    Table table;
    table.loadData("ID\r\nA\r\nB");
    table.loadData("ID\r\nC");
    EXPECT_EQ(table.keys(), std::vector<std::string>{"C"});
    int late = 0;
    table.addEventListener(CSVConfig::EVENT_COMPLETE, [&](platform::Event&) { ++late; });
    EXPECT_EQ(late, 0);
}

TEST(CSVConfig, MissingFileIsTracedAndLoadsEmpty) {
    platform::TraceCapture traces;
    Table table;
    table.load("assets/config/No Such Table.csv");
    EXPECT_TRUE(table.keys().empty());
    EXPECT_EQ(table.completions, 1);
    EXPECT_TRUE(traces.contains("assets/config/No Such Table.csv"));
}

TEST(CSVConfigFile, ByteOrderMarkIsDropped) {
    testsupport::TempDir temp;
    const auto dir = temp.path();
    std::filesystem::create_directories(dir / "config");
    {
        std::ofstream out(dir / "config" / "Bom.csv", std::ios::binary);
        out << "\xEF\xBB\xBFID,NAME\r\nA,first";
    }
    setenv("TARNOVEL_ASSETS", dir.c_str(), 1);
    Table table;
    table.load("assets/config/Bom.csv");
    unsetenv("TARNOVEL_ASSETS");
    EXPECT_EQ(table.keys(), std::vector<std::string>{"A"});
}
