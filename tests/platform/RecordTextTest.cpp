/*
 * Checks the text format of saved records from both ends: Values go through write and read, and
 * registered classes through serialize and unserialize. The class and enumeration names a text may
 * use come from RecordRegistry, a shared registry that the fixture empties and fills again for
 * each test. Texts that are malformed, name something unregistered or do not fit the requested
 * class must end in RecordReadError.
 */
#include "platform/RecordText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

enum class Colour { RED, GREEN };

struct Part {
    int owned = 5;
    bool locked = true;
};

// Covers one field of each supported sort. The defaults differ from the zero values on purpose: a
// field missing from a text must be reset, and with defaults of 0 or empty a skipped reset would
// go unnoticed.
struct Machine : Part {
    double rate = 2;
    std::int32_t small = 1;
    std::string name = "n";
    std::optional<std::string> id = "x";
    Date built{1};
    std::optional<Colour> colour = Colour::GREEN;
    std::vector<Part> parts{Part{}};
    tsl::ordered_map<std::string, double> weights{{"a", 1}};
    std::shared_ptr<Part> spare = std::make_shared<Part>();
};

class RecordTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Starts from a known registry, whatever earlier tests registered. The enumeration and
        // Part go in before Machine, whose fields use them.
        RecordRegistry::reset();
        auto& r = RecordRegistry::instance();
        r.registerEnum<Colour>("test.Colour", {{Colour::RED, "RED"}, {Colour::GREEN, "GREEN"}});
        r.registerClass<Part>("test.Part").field("owned", &Part::owned).field("locked", &Part::locked);
        r.registerClass<Machine>("test.Machine")
            .field("owned", &Part::owned) // a base's field, stored with the derived class
            .field("locked", &Part::locked)
            .field("rate", &Machine::rate)
            .field("small", &Machine::small)
            .field("name", &Machine::name)
            .field("id", &Machine::id)
            .field("built", &Machine::built)
            .field("colour", &Machine::colour)
            .field("parts", &Machine::parts)
            .field("weights", &Machine::weights)
            .field("spare", &Machine::spare);
    }
    // Drops the test classes again so that they cannot leak into tests outside this fixture.
    void TearDown() override { RecordRegistry::reset(); }
};

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

TEST_F(RecordTextTest, EveryKindComesBackAsTheSameKindAndValue) {
    // The checks below index into this list, so a new item belongs at the end: 3 is the integer 0,
    // 6 and 7 are 1.0 and -0.0, 18 is the map and 19 the record with the same content.
    Value all = Array{
        Value(),
        true,
        false,
        0,
        -42,
        std::numeric_limits<long long>::max(),
        1.0, // an integral real stays a real
        -0.0,
        0.1,
        1e300,
        kNaN,
        kInf,
        -kInf,
        "",
        "quote \" backslash \\ newline \n tab \t \x01 ünïcødé",
        Date{1'700'000'000'123.5},
        Date{kNaN},
        Array{Array{}, Array{1, "two"}},
        StringMap{{{"b", 1}, {"a", 2}}},
        Record{{{"b", 1}, {"a", 2}}}, // same content as the map, still a record
        StringMap{
            {{"$map", 1}, {"fields", StringMap{{{"$class", "x"}}}}, {"$record", Record{}}}}, // keys like tags
        Instance{"test.Part", {{"owned", 3}}},
        Enumerator{"test.Colour", "RED"},
        [] {
            // Forty keys, to take the other path of the duplicate check with keys that are all
            // different.
            StringMap large; // past the size where keys are checked through a set
            for (int i = 0; i < 40; ++i)
                large.entries.set("k" + std::to_string(i), i);
            return large;
        }(),
    };
    const Value back = RecordText::read(RecordText::write(all));
    EXPECT_EQ(back, all);
    const Array& items = *back.asArray();
    EXPECT_EQ(items[3].kind(), Value::Kind::Int);
    EXPECT_EQ(items[6].kind(), Value::Kind::Real);
    // The sign bit has to be read directly, since 0.0 == -0.0 and the comparison above cannot tell
    // them apart.
    EXPECT_TRUE(std::signbit(*items[7].asReal()));
    EXPECT_EQ(items[18].kind(), Value::Kind::Map);
    EXPECT_EQ(items[19].kind(), Value::Kind::Record);
    EXPECT_NE(items[18], items[19]);
    // Maps keep their order of insertion.
    EXPECT_EQ(items[18].asMap()->entries.begin()->first, "b");
}

TEST_F(RecordTextTest, ClassesRoundTripAndMissingFieldsTakeTheirZeroValues) {
    Machine m;
    m.owned = 7;
    m.rate = kNaN;
    m.colour = Colour::RED;
    m.parts = {Part{1, false}, Part{2, true}};
    m.weights = {{"z", 0.5}, {"y", -kInf}};
    // An empty pointer must come back empty and not as a Part built from defaults.
    m.spare.reset();
    const Machine back = unserialize<Machine>(serialize(m));
    EXPECT_EQ(back.owned, 7);
    EXPECT_TRUE(std::isnan(back.rate));
    EXPECT_EQ(back.colour, Colour::RED);
    ASSERT_EQ(back.parts.size(), 2u);
    EXPECT_FALSE(back.parts[0].locked);
    // "z" was put in before "y"; coming back first shows that the order is that of insertion and
    // not of the alphabet.
    EXPECT_EQ(back.weights.begin()->first, "z");
    EXPECT_EQ(back.weights.at("y"), -kInf);
    EXPECT_EQ(back.spare, nullptr);

    // Only "owned" is in the text; an unknown field is ignored.
    const auto sparse = unserialize<Machine>(R"({"$class":"test.Machine","fields":{"owned":3,"extra":1}})");
    // Every other field ends at its zero value, not at its default: locked goes from true to false
    // and small from 1 to 0. A real or a date has NaN as its zero value, so a missing one cannot
    // be mistaken for a stored 0.
    EXPECT_EQ(sparse.owned, 3);
    EXPECT_FALSE(sparse.locked);
    EXPECT_TRUE(std::isnan(sparse.rate));
    EXPECT_EQ(sparse.small, 0);
    EXPECT_EQ(sparse.name, "");
    EXPECT_EQ(sparse.id, std::nullopt);
    EXPECT_TRUE(std::isnan(sparse.built.ms));
    EXPECT_EQ(sparse.colour, std::nullopt);
    EXPECT_TRUE(sparse.parts.empty());
    EXPECT_TRUE(sparse.weights.empty());
    EXPECT_EQ(sparse.spare, nullptr);
}

TEST_F(RecordTextTest, RefusesMalformedUnknownAndWrongKindTexts) {
    // The brackets balance, so only the nesting depth of 5000 can be the reason for refusing it.
    // Without a bound, a reader that calls itself for each level could run out of stack.
    const std::string deep = std::string(5000, '[') + std::string(5000, ']');
    struct Case {
        const char* why;
        std::string text;
    };
    const Case cases[] = {
        {"empty", ""},
        {"truncated", R"({"$class":"test.Part","fields":{"owned":)"},
        {"trailing garbage", "1 2"},
        {"untagged object", R"({"owned":1})"},
        {"unknown tag", R"({"$set":[1]})"},
        {"tag with extra key", R"({"$map":{},"x":1})"},
        {"duplicate key", R"({"$map":{"a":1,"a":2}})"},
        {"duplicate key in a large object",
         [] {
             // Writes k0 to k39 and then k3 once more, so the repeat comes when the object is
             // already large and the check through a set has to find it.
             std::string t = R"({"$map":{)";
             for (int i = 0; i < 40; ++i)
                 t += "\"k" + std::to_string(i) + "\":1,";
             return t + R"("k3":2}})";
         }()},
        {"class outside the registry", R"({"$class":"evil.Thing","fields":{}})"},
        {"class name not a text", R"({"$class":1,"fields":{}})"},
        {"unknown enumeration", R"({"$enum":"test.Shape","value":"RED"})"},
        {"unknown enumerator", R"({"$enum":"test.Colour","value":"BLUE"})"},
        {"bad real", R"({"$real":"lots"})"},
        {"bad date", R"({"$date":"yesterday"})"},
        {"integer too large", "18446744073709551615"},
        {"too deep", deep},
        {"invalid UTF-8", "\"\xff\""},
    };
    // The plain read is enough to refuse these; no target class is involved.
    for (const auto& c : cases)
        EXPECT_THROW(RecordText::read(c.text), RecordReadError) << c.why;

    RecordLimits small;
    // The text is 11 bytes long and valid, so the limit of 8 alone makes it fail.
    small.maxBytes = 8;
    EXPECT_THROW(RecordText::read("[1,2,3,4,5]", small), RecordReadError);

    // Well-formed texts whose kinds do not fit the class.
    const char* wrongKinds[] = {
        R"({"$class":"test.Part","fields":{"owned":"3"}})",                  // text for an integer
        R"({"$class":"test.Part","fields":{"owned":{"$real":"NaN"}}})",      // NaN never becomes an integer
        R"({"$class":"test.Part","fields":{"owned":{"$real":"Infinity"}}})", //
        R"({"$class":"test.Part","fields":{"locked":1}})",                   // integer for a boolean
        R"({"$class":"test.Machine","fields":{"small":4294967296}})",        // out of a 32-bit range
        R"({"$class":"test.Machine","fields":{"weights":{"$record":{}}}})",  // record for a map
        R"({"$class":"test.Machine","fields":{"parts":[{"$class":"test.Machine","fields":{}}]}})",
        R"({"$class":"test.Machine","fields":{"colour":"RED"}})",
        R"({"$class":"test.Part","fields":{}})", // another class than the one asked for
        R"([1])",
    };
    for (const char* text : wrongKinds)
        EXPECT_THROW(unserialize<Machine>(text), RecordReadError) << text;
    // Asked for as Part, so the class matches and the refusal comes from the NaN in an integer
    // field.
    EXPECT_THROW(unserialize<Part>(R"({"$class":"test.Part","fields":{"owned":{"$real":"NaN"}}})"),
                 RecordReadError);

    // A finite real in an integer field keeps its whole part.
    EXPECT_EQ(unserialize<Part>(R"({"$class":"test.Part","fields":{"owned":3.9}})").owned, 3);
}

TEST_F(RecordTextTest, LaterRegistrationsExtendTheRegistry) {
    struct Extra {
        int level = 0;
    };
    // The same name is refused before its registration and accepted after it, so the registry is
    // consulted on each read.
    EXPECT_THROW(RecordText::read(R"({"$class":"test.Extra","fields":{}})"), RecordReadError);
    RecordRegistry::instance().registerClass<Extra>("test.Extra").field("level", &Extra::level);
    EXPECT_EQ(unserialize<Extra>(R"({"$class":"test.Extra","fields":{"level":4}})").level, 4);
    EXPECT_EQ(unserialize<Part>(serialize(Part{9, false})).owned, 9); // earlier classes still there
}
