/*
 * Feeds map texts and files to TmxLoader and compares the loaded TileMap, or the error it reports,
 * with fixed expectations. Many of the texts are the shared kMap with one piece swapped by
 * replaced() or withGroundData(), so that a case differs from a valid map in one respect.
 * base64(), littleEndian() and deflated() build packed tile data in memory for the encoding tests.
 * Such texts go through loadText(), which hands over the map without a map file, though its path
 * still decides where tile sets are looked up and which name the errors carry.
 */
#include "platform/tilemap/TmxLoader.h"
#include "TileMapFixture.h"
#include "platform/Trace.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

using namespace platform;
using namespace platform::tilemap;
using tilemaptest::kMap;
using tilemaptest::writeText;

namespace {

// Swaps the first match and leaves later ones alone; an empty `to` cuts the piece out. When `from`
// is missing the test fails but goes on with the text unchanged. Without that check, an edit to
// kMap could quietly turn a case into a test of the untouched map.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Packs three bytes at a time into 24 bits and writes them as four characters of 6 bits each.
// Bytes missing from the last group count as zero, and '=' stands where a character would hold
// none of the input: the single byte 1 gives n = 0x010000 and so "AQ==". Empty input gives an
// empty string.
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                                (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += abc[n >> 18 & 63];
        out += abc[n >> 12 & 63];
        out += i + 1 < bytes.size() ? abc[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? abc[n & 63] : '=';
    }
    return out;
}

// Writes four bytes per gid, lowest first, whatever the byte order of the host: 0x80000001 becomes
// 01 00 00 80. A layer of six cells therefore takes 24 bytes.
std::vector<std::uint8_t> littleEndian(const std::vector<std::uint32_t>& gids) {
    std::vector<std::uint8_t> out;
    for (auto g : gids)
        for (int b = 0; b < 4; ++b)
            out.push_back(static_cast<std::uint8_t>(g >> (8 * b)));
    return out;
}

// Compresses the whole input in one deflate() call, with either a zlib or a gzip wrapper around
// the same kind of data.
std::vector<std::uint8_t> deflated(const std::vector<std::uint8_t>& in, bool gzip) {
    z_stream s{};
    // Window bits of 15 ask for a zlib header; adding 16, hence 31, asks for a gzip header and
    // trailer instead.
    deflateInit2(&s, 9, Z_DEFLATED, gzip ? 31 : 15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound() depends on the settings of the stream, so it has to come after
    // deflateInit2(). A buffer of at least that size is what lets a single Z_FINISH call complete
    // the stream without a loop.
    std::vector<std::uint8_t> out(deflateBound(&s, in.size()) + 32);
    s.next_in = const_cast<Bytef*>(in.data());
    s.avail_in = static_cast<uInt>(in.size());
    s.next_out = out.data();
    s.avail_out = static_cast<uInt>(out.size());
    deflate(&s, Z_FINISH);
    // The buffer was sized for the worst case; total_out is what was really written. Left
    // untrimmed, the zeros after the stream would be encoded as data too.
    out.resize(s.total_out);
    deflateEnd(&s);
    return out;
}

// Has to match the data element of the "Ground" layer in kMap character for character, line breaks
// included, or replaced() finds nothing and the tests built on it fail.
const std::string kGroundData = "<data encoding=\"csv\">\n1,2,3,\n3,2,1\n</data>";

// Replaces the element with its tags, not just the numbers, so a case can choose its own encoding
// and compression attributes.
std::string withGroundData(const std::string& data) {
    return replaced(kMap, kGroundData, data);
}

// Lists the cells row by row, the order in which the file writes them, so a whole layer can be
// compared in one expectation.
std::vector<std::uint32_t> gidsOf(const TileLayer& layer) {
    std::vector<std::uint32_t> out;
    for (const auto& t : layer.tiles())
        out.push_back(t.gid);
    return out;
}

class TmxLoaderTest : public tilemaptest::TileMapFixture {
protected:
    // The default path is the one the expected error lines begin with. Tile set sources in the
    // text are resolved against its folder, so "gone.tsx" is looked for as maps/gone.tsx.
    TmxLoader::Result loadText(const std::string& text, const std::string& path = "maps/t.tmx") {
        return TmxLoader::loadFromText(text, path);
    }
};

} // namespace

TEST_F(TmxLoaderTest, ReadsHeaderPropertiesTileSetsLayersAndObjectsInFileOrder) {
    // Has to exist before the load to catch what the load traces; a good map must trace nothing.
    TraceCapture traces;
    auto loaded = TmxLoader::load("maps/t.tmx");
    // An assertion that stops the test, because the next line dereferences the map.
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_TRUE(traces.lines().empty());
    const TileMap& map = *loaded.map;
    EXPECT_EQ(map.path(), "maps/t.tmx");
    EXPECT_EQ(map.width(), 3);
    EXPECT_EQ(map.height(), 2);
    EXPECT_EQ(map.tileWidth(), 8);
    EXPECT_EQ(map.tileHeight(), 6);
    EXPECT_EQ(map.hexSideLength(), 2);
    EXPECT_EQ(map.staggerAxis(), StaggerAxis::Y);
    EXPECT_EQ(map.staggerIndex(), StaggerIndex::Odd);
    EXPECT_EQ(map.renderOrder(), "right-down");
    // Escaped markup comes back as written in the editor.
    EXPECT_EQ(map.properties().at("objectives"), "attacker:destroy->defender*20");
    EXPECT_EQ(map.properties().begin()->first, "objectives");

    // Object groups are kept apart from tile layers: "Things" is found by findObjectGroup() below
    // and does not count here.
    ASSERT_EQ(map.layers().size(), 2u);
    EXPECT_EQ(map.layers()[0]->name(), "Ground");
    EXPECT_EQ(map.layers()[1]->name(), "Marks");
    // Compares addresses: the lookup returns the map's own layer and not a copy. An unknown name
    // gives null, as it does for object groups and tile sets.
    EXPECT_EQ(map.findLayer("Marks"), map.layers()[1].get());
    EXPECT_EQ(map.findLayer("Deploy"), nullptr);
    EXPECT_EQ(gidsOf(*map.findLayer("Ground")), (std::vector<std::uint32_t>{1, 2, 3, 3, 2, 1}));

    const ObjectGroup* things = map.findObjectGroup("Things");
    ASSERT_NE(things, nullptr);
    EXPECT_EQ(map.findObjectGroup("Units"), nullptr);
    ASSERT_EQ(things->objects().size(), 2u);
    const MapObject& city = things->objects()[0];
    EXPECT_EQ(city.id, 7);
    EXPECT_EQ(city.name, "City");
    EXPECT_EQ(city.type, "objective");
    EXPECT_DOUBLE_EQ(city.x, 10);
    EXPECT_DOUBLE_EQ(city.y, 12.5);
    EXPECT_DOUBLE_EQ(city.width, 8);
    EXPECT_DOUBLE_EQ(city.height, 6);
    EXPECT_EQ(city.properties.at("objectiveName"), "Keep");
    const MapObject& soldier = things->objects()[1];
    EXPECT_EQ(soldier.type, "player1") << "an object written with \"class\" reads the same";
    EXPECT_DOUBLE_EQ(soldier.width, 0);

    const TileSet* ground = map.findTileSet("ground");
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(ground->firstGid(), 1u);
    EXPECT_EQ(ground->tileCount(), 4);
    // The picture path is the source joined to the folder of the map: "ground.png" in the tile set
    // becomes "maps/ground.png".
    EXPECT_EQ(ground->picture().path, "maps/ground.png");
    EXPECT_EQ(map.findTileSet("marks")->picture().path, "maps/pictures/marks.png");
    EXPECT_EQ(map.findTileSet("none"), nullptr);
    // Properties by local id, whatever order the file lists the tiles in; texts may span lines.
    ASSERT_NE(ground->tileProperties(3), nullptr);
    EXPECT_EQ(ground->tileProperties(3)->at("type"), "SEA");
    EXPECT_EQ(ground->tileProperties(1)->at("type"), "DESERT");
    EXPECT_EQ(ground->tileProperties(1)->at("note"), "two\nlines");
    // Null covers both a tile without properties (0) and ids outside the four tiles of the set (-1
    // and 4), so callers need no range check of their own.
    EXPECT_EQ(ground->tileProperties(0), nullptr);
    EXPECT_EQ(ground->tileProperties(-1), nullptr);
    EXPECT_EQ(ground->tileProperties(4), nullptr);
    // Lists just the tiles that have properties, here 1 and 3, with the lower id first.
    ASSERT_EQ(ground->allTileProperties().size(), 2u);
    EXPECT_EQ(ground->allTileProperties()[0].first, 1);
}

// "ground" starts at gid 1 and holds four tiles, so it covers 1 to 4, while "marks" starts at 4.
// Gid 4 lies in both sets, and the lookup must settle on the later start.
TEST_F(TmxLoaderTest, OverlappingFirstGidsDrawFromTheLargestFirstGidNotAbove) {
    auto loaded = TmxLoader::load("maps/t.tmx");
    ASSERT_TRUE(loaded);
    const TileMap& map = *loaded.map;
    const TileSet* ground = map.findTileSet("ground");
    const TileSet* marks = map.findTileSet("marks");
    // Gid 0 marks an empty cell and belongs to no set.
    EXPECT_EQ(map.tileSetForGid(0), nullptr);
    EXPECT_EQ(map.tileSetForGid(3), ground);
    // Gid 4 is tile 3 of "ground" to a reader of that set, but it is drawn from "marks".
    EXPECT_EQ(map.tileSetForGid(4), marks);
    EXPECT_TRUE(ground->holdsGid(4));
    // A local id is the gid less the firstGid of the set: 4 - 1 = 3, the SEA tile.
    EXPECT_EQ(ground->tileProperties(4 - ground->firstGid())->at("type"), "SEA");
    EXPECT_EQ(map.tileSetForGid(6), marks);
}

TEST_F(TmxLoaderTest, RemovesFlipBitsFromEveryGid) {
    // 0x80000005 is gid 5 flipped horizontally; the other three high bits flip and rotate too.
    const std::string text = replaced(withGroundData("<data encoding=\"csv\">\n1,2,3,\n3,2,1\n</data>"),
                                      "1,2,3,\n3,2,1", "1,1073741826,536870915,\n268435459,4026531842,1");
    // In hex the changed gids are 0x40000002, 0x20000003, 0x10000003 and 0xF0000002. With the top
    // four bits cleared they are 2, 3, 3 and 2, so the layer reads like the plain one. A bit left
    // in place would put the gid far past every tile set.
    auto loaded = loadText(text);
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(gidsOf(*loaded.map->findLayer("Ground")), (std::vector<std::uint32_t>{1, 2, 3, 3, 2, 1}));
    // Column first, then row: this is the last cell of the 3 x 2 layer.
    EXPECT_EQ(loaded.map->findLayer("Marks")->at(2, 1).gid, 5u);
}

TEST_F(TmxLoaderTest, EveryEncodingGivesTheSameGids) {
    // The last gid has its top bit set, so every encoding must carry the full unsigned 32 bits; it
    // is 2147483649 in decimal and reads as 1 once the flip bit is gone.
    const std::vector<std::uint32_t> gids = {1, 2, 3, 3, 2, 0x80000001};
    const auto raw = littleEndian(gids);
    const struct {
        const char* name;
        std::string data;
    } cases[] = {
        {"csv", kGroundData},
        {"csv on one line with blanks", "<data encoding=\"csv\"> 1, 2,3 ,3,2,\t2147483649 </data>"},
        {"base64", "<data encoding=\"base64\">\n   " + base64(raw) + "\n  </data>"},
        {"base64 zlib",
         "<data encoding=\"base64\" compression=\"zlib\">" + base64(deflated(raw, false)) + "</data>"},
        {"base64 gzip",
         "<data encoding=\"base64\" compression=\"gzip\">" + base64(deflated(raw, true)) + "</data>"},
        {"xml tiles",
         "<data><tile gid=\"1\"/><tile gid=\"2\"/><tile gid=\"3\"/><tile gid=\"3\"/><tile gid=\"2\"/>"
         "<tile gid=\"2147483649\"/></data>"},
    };
    for (const auto& c : cases) {
        // Only the data element differs between the cases, so a mismatch points at the decoding of
        // that one format.
        auto loaded = loadText(withGroundData(c.data));
        ASSERT_TRUE(loaded) << c.name << ": " << loaded.error;
        EXPECT_EQ(gidsOf(*loaded.map->findLayer("Ground")), (std::vector<std::uint32_t>{1, 2, 3, 3, 2, 1}))
            << c.name;
    }
}

// Each case spoils one thing and expects the exact error text, so rewording a message in the
// loader means changing it here as well.
TEST_F(TmxLoaderTest, RefusesBrokenTruncatedAndHostileFilesWithOneTraceNamingTheFile) {
    // Ends before the tag is closed: 17 characters, with the error expected at offset 16, the last
    // one.
    writeText(maps() / "broken.tsx", "<tileset name=\"x\"");
    // Well formed in itself; just its picture lies outside the folder, so the refusal must come
    // from the picture check and not from the parser.
    writeText(maps() / "far.tsx",
              replaced(tilemaptest::kGroundTsx, "source=\"ground.png\"", "source=\"../x.png\""));
    // A good tile set written outside maps(). Since it exists, the cases that point to it show
    // that the path itself is refused, not that a file was missing.
    writeText(dir.path() / "outside.tsx", tilemaptest::kGroundTsx);
    const std::vector<std::uint32_t> six = {1, 2, 3, 3, 2, 1};
    // The layer's six cells need 24 bytes, so this input goes far beyond what unpacking may yield.
    const std::vector<std::uint8_t> bomb(1024 * 1024, 0); // a megabyte of zeros packs into about 1 KB
    const auto packed = deflated(littleEndian(six), false);
    // The first half of a valid stream: its header is intact and the input simply runs out, which
    // must be told apart from data that is broken from the start.
    const std::vector<std::uint8_t> cut(packed.begin(),
                                        packed.begin() + static_cast<long>(packed.size() / 2));
    // Names the map even when the fault lies in a tile set, whose own path then follows in the
    // message.
    const std::string prefix = "ERROR: maps/t.tmx: ";

    // Items and tile sets are counted from 1 in the messages, cells from 0 as (column, row): the 7
    // in "3,7,1" on the second line is cell (1, 1). The item past 32 bits is 4294967296, one more
    // than the largest value that fits.
    const struct {
        const char* name;
        std::string text;
        std::string trace;
    } cases[] = {
        {"not XML", "this is no map", prefix + "bad XML at offset 14: No document element found"},
        {"cut off", std::string(kMap).substr(0, 600),
         prefix + "bad XML at offset 599: Error parsing start element tag"},
        {"another root", "<tileset/>", prefix + "no <map> element"},
        {"orthogonal", replaced(kMap, "\"hexagonal\"", "\"orthogonal\""),
         prefix + "orientation \"orthogonal\" is not supported (hexagonal only)"},
        {"no width", replaced(kMap, " width=\"3\" height=\"2\" tilewidth", " height=\"2\" tilewidth"),
         prefix + "the map has no width"},
        {"width 0",
         replaced(kMap, "width=\"3\" height=\"2\" tilewidth", "width=\"0\" height=\"2\" tilewidth"),
         prefix + "map size 0 x 2 is outside 1 to 1000 cells a side"},
        {"height 1001",
         replaced(kMap, "width=\"3\" height=\"2\" tilewidth", "width=\"3\" height=\"1001\" tilewidth"),
         prefix + "map size 3 x 1001 is outside 1 to 1000 cells a side"},
        {"width not a number",
         replaced(kMap, "width=\"3\" height=\"2\" tilewidth", "width=\"3x\" height=\"2\" tilewidth"),
         prefix + "the map: width \"3x\" is not a whole number"},
        {"tile height 0", replaced(kMap, "tileheight=\"6\" infinite", "tileheight=\"0\" infinite"),
         prefix + "tile size 8 x 0 is outside 1 to 1024 pixels"},
        {"stagger axis", replaced(kMap, "staggeraxis=\"y\"", "staggeraxis=\"z\""),
         prefix + "staggeraxis \"z\" is neither x nor y"},
        {"infinite", replaced(kMap, "infinite=\"0\"", "infinite=\"1\""),
         prefix + "infinite maps are not supported"},
        {"gid past every set", replaced(kMap, "1,2,3,\n3,2,1", "1,2,3,\n3,7,1"),
         prefix + "layer \"Ground\" cell (1, 1): gid 7 is in no tile set"},
        {"too few tiles", replaced(kMap, "1,2,3,\n3,2,1", "1,2,3,\n3,2"),
         prefix + "layer \"Ground\": holds 5 tiles where the map has 6 cells"},
        {"too many tiles", replaced(kMap, "1,2,3,\n3,2,1", "1,2,3,\n3,2,1,1"),
         prefix + "layer \"Ground\": holds 7 tiles where the map has 6 cells"},
        {"empty item", replaced(kMap, "1,2,3,\n3,2,1", "1,2,,\n3,2,1"),
         prefix + "layer \"Ground\": item 3 is not a tile id (\",\n3,2,1\n\")"},
        {"not a number", replaced(kMap, "1,2,3,\n3,2,1", "1,2,x,\n3,2,1"),
         prefix + "layer \"Ground\": item 3 is not a tile id (\"x,\n3,2,1\n\")"},
        {"negative", replaced(kMap, "1,2,3,\n3,2,1", "1,2,-3,\n3,2,1"),
         prefix + "layer \"Ground\": item 3 is not a tile id (\"-3,\n3,2,1\n\")"},
        {"past 32 bits", replaced(kMap, "1,2,3,\n3,2,1", "1,2,4294967296,\n3,2,1"),
         prefix + "layer \"Ground\": item 3 is larger than a tile id can be"},
        {"layer size", replaced(kMap, "name=\"Ground\" width=\"3\"", "name=\"Ground\" width=\"2\""),
         prefix + "layer \"Ground\" is 2 x 2 where the map is 3 x 2"},
        {"no data", replaced(kMap, kGroundData, ""), prefix + "layer \"Ground\" has no data"},
        {"unknown encoding", withGroundData("<data encoding=\"hex\">00</data>"),
         prefix + "layer \"Ground\": data encoding \"hex\" is not supported (csv or base64)"},
        {"unknown compression", withGroundData("<data encoding=\"base64\" compression=\"zstd\">AAAA</data>"),
         prefix + "layer \"Ground\": compression \"zstd\" is not supported (zlib or gzip)"},
        {"base64 character", withGroundData("<data encoding=\"base64\">AAAA*AAA</data>"),
         prefix + "layer \"Ground\": base64 data holds the character '*'"},
        {"base64 short",
         withGroundData("<data encoding=\"base64\">" + base64(littleEndian({1, 2, 3})) + "</data>"),
         prefix + "layer \"Ground\": holds 3 tiles where the map has 6 cells"},
        {"zlib broken", withGroundData("<data encoding=\"base64\" compression=\"zlib\">AAAAAAAA</data>"),
         prefix + "layer \"Ground\": zlib data is broken"},
        {"zlib cut off",
         withGroundData("<data encoding=\"base64\" compression=\"zlib\">" + base64(cut) + "</data>"),
         prefix + "layer \"Ground\": zlib data is cut off"},
        {"gzip given zlib",
         withGroundData("<data encoding=\"base64\" compression=\"gzip\">" + base64(packed) + "</data>"),
         prefix + "layer \"Ground\": gzip data is broken"},
        {"decompression bomb",
         withGroundData("<data encoding=\"base64\" compression=\"zlib\">" + base64(deflated(bomb, false)) +
                        "</data>"),
         prefix + "layer \"Ground\": zlib data unpacks to more than the layer's 6 tiles"},
        {"tile set leaves the folder", replaced(kMap, "source=\"marks.tsx\"", "source=\"../outside.tsx\""),
         prefix + "tile set 2 \"../outside.tsx\" is outside the map's folder"},
        {"tile set leaves through a subfolder",
         replaced(kMap, "source=\"marks.tsx\"", "source=\"pictures/../../outside.tsx\""),
         prefix + "tile set 2 \"pictures/../../outside.tsx\" is outside the map's folder"},
        {"absolute tile set", replaced(kMap, "source=\"marks.tsx\"", "source=\"/etc/passwd\""),
         prefix + "tile set 2 \"/etc/passwd\" is an absolute path"},
        {"missing tile set", replaced(kMap, "source=\"marks.tsx\"", "source=\"gone.tsx\""),
         prefix + "cannot read tile set maps/gone.tsx"},
        {"broken tile set", replaced(kMap, "source=\"marks.tsx\"", "source=\"broken.tsx\""),
         prefix + "tile set maps/broken.tsx: bad XML at offset 16: Error parsing start element tag"},
        {"tile set picture leaves the folder", replaced(kMap, "source=\"marks.tsx\"", "source=\"far.tsx\""),
         prefix + "tile set maps/far.tsx: picture \"../x.png\" is outside the map's folder"},
        {"no firstgid", replaced(kMap, "firstgid=\"4\" ", ""), prefix + "tile set 2 has no firstgid"},
        {"firstgid 0", replaced(kMap, "firstgid=\"4\"", "firstgid=\"0\""),
         prefix + "tile set 2: firstgid 0 is out of range"},
        {"object position", replaced(kMap, "x=\"3\"", "x=\"nan\""),
         prefix + "object group \"Things\": object 3: x \"nan\" is not a number"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the lines of earlier cases out of the comparison.
        TraceCapture traces;
        auto loaded = loadText(c.text);
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_EQ(loaded.error, c.trace) << c.name;
        // Comparing the whole list also fails when the loader traces the same fault twice on its
        // way out.
        EXPECT_EQ(traces.lines(), std::vector<std::string>{c.trace}) << c.name;
    }
}

TEST_F(TmxLoaderTest, AMissingMapFileIsTracedWithItsPath) {
    TraceCapture traces;
    auto loaded = TmxLoader::load("maps/nothing.tmx");
    EXPECT_FALSE(loaded);
    // A file that cannot be read is reported as such, not as bad XML from an empty text.
    EXPECT_EQ(traces.lines(), std::vector<std::string>{"ERROR: maps/nothing.tmx: cannot read the file"});
}

TEST_F(TmxLoaderTest, EmbeddedTileSetsAndGroupLayersAreRead) {
    // Keeps firstgid 4 and three tiles, so gids 4 to 6 stay covered and the "Marks" layer remains
    // valid. With no tile set file involved, the picture source is relative to the map's folder.
    const std::string embedded =
        "<tileset firstgid=\"4\" name=\"inline\" tilewidth=\"8\" tileheight=\"6\" tilecount=\"3\" "
        "columns=\"3\"><image source=\"pictures/marks.png\" width=\"24\" height=\"6\"/>"
        "<tile id=\"2\"><properties><property name=\"k\" value=\"v\"/></properties></tile>"
        "</tileset>";
    std::string text = replaced(kMap, "<tileset firstgid=\"4\" source=\"marks.tsx\"/>", embedded);
    // Opens the group here and closes it after the last layer below; both replacements are needed
    // for the XML to stay balanced.
    text =
        replaced(text, "<layer id=\"3\"", "<group name=\"g\" opacity=\"0.5\" visible=\"0\"><layer id=\"3\"");
    text = replaced(text, "</layer>\n</map>", "</layer></group>\n</map>");
    auto loaded = loadText(text);
    ASSERT_TRUE(loaded) << loaded.error;
    const TileSet* set = loaded.map->findTileSet("inline");
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->picture().path, "maps/pictures/marks.png");
    EXPECT_EQ(set->tileProperties(2)->at("k"), "v");
    // A layer inside a group is found by its plain name, without the name of the group.
    const TileLayer* marks = loaded.map->findLayer("Marks");
    ASSERT_NE(marks, nullptr);
    // Both values were written on the group, so the layer must take them over from its parent.
    EXPECT_FALSE(marks->visible());
    EXPECT_DOUBLE_EQ(marks->opacity(), 0.5);
}
