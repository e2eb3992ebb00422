#pragma once

#include "../../support/TempDir.h"
#include "platform/AssetFiles.h"
#include "platform/display/TextureLoader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace tilemaptest {

// A 3 x 2 map of 8 x 6 cells on two tile sets whose gid ranges overlap: "ground" (4 tiles, gids
// 1-4) and "marks" (3 tiles from gid 4, so gid 4 is drawn from "marks").
inline const char* const kMap = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.10" orientation="hexagonal" renderorder="right-down" width="3" height="2" tilewidth="8" tileheight="6" infinite="0" hexsidelength="2" staggeraxis="y" staggerindex="odd">
 <properties>
  <property name="objectives" value="attacker:destroy-&gt;defender*20"/>
  <property name="deployPoints" value="4"/>
 </properties>
 <tileset firstgid="1" source="ground.tsx"/>
 <tileset firstgid="4" source="marks.tsx"/>
 <layer id="1" name="Ground" width="3" height="2">
  <data encoding="csv">
1,2,3,
3,2,1
</data>
 </layer>
 <objectgroup id="2" name="Things">
  <object id="7" name="City" type="objective" x="10" y="12.5" width="8" height="6">
   <properties>
    <property name="objectiveName" value="Keep"/>
   </properties>
  </object>
  <object id="3" name="SOLDIER" class="player1" x="3" y="4"/>
 </objectgroup>
 <layer id="3" name="Marks" width="3" height="2">
  <data encoding="csv">
0,4,0,
0,0,2147483653
</data>
 </layer>
</map>
)";

inline const char* const kGroundTsx = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="ground" tilewidth="8" tileheight="6" tilecount="4" columns="2">
 <image source="ground.png" width="16" height="12"/>
 <tile id="3">
  <properties>
   <property name="type" value="SEA"/>
  </properties>
 </tile>
 <tile id="1">
  <properties>
   <property name="type" value="DESERT"/>
   <property name="note">two
lines</property>
  </properties>
 </tile>
</tileset>
)";

inline const char* const kMarksTsx = R"(<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" name="marks" tilewidth="8" tileheight="6" tilecount="3" columns="3">
 <image source="pictures/marks.png" width="24" height="6"/>
</tileset>
)";

// Tile colours (RGBA): ground tiles 0-3 opaque, marks tile 0 opaque black, tile 1 half blue.
inline const std::vector<std::uint32_t> kGroundColours = {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0xffffffff};
inline const std::vector<std::uint32_t> kMarkColours = {0x000000ff, 0x0000ff80, 0xffff00ff};

// A picture of equal tiles side by side, `columns` wide, each filled with one colour.
inline void writeTiles(const std::filesystem::path& file, const std::vector<std::uint32_t>& colours,
                       int columns, int tw, int th) {
    const int rows = (static_cast<int>(colours.size()) + columns - 1) / columns;
    const int w = columns * tw, h = rows * th;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4, 0);
    for (std::size_t i = 0; i < colours.size(); ++i)
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const int px0 = static_cast<int>(i % columns) * tw + x,
                          py0 = static_cast<int>(i / columns) * th + y;
                auto* p = px.data() + (static_cast<std::size_t>(py0) * w + px0) * 4;
                for (int c = 0; c < 4; ++c)
                    p[c] = static_cast<std::uint8_t>(colours[i] >> (24 - 8 * c));
            }
    std::filesystem::create_directories(file.parent_path());
    platform::TextureSource source(w, h, std::move(px));
    ASSERT_TRUE(platform::TextureLoader::savePng(source, file.string()));
}

inline void writeText(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The asset root points at a fresh folder holding maps/ground.tsx and maps/marks.tsx with their
// pictures, and maps/t.tmx (kMap) until a test writes another.
class TileMapFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::AssetFiles::setRoot(dir.path());
        writeText(maps() / "ground.tsx", kGroundTsx);
        writeText(maps() / "marks.tsx", kMarksTsx);
        writeTiles(maps() / "ground.png", kGroundColours, 2, 8, 6);
        writeTiles(maps() / "pictures" / "marks.png", kMarkColours, 3, 8, 6);
        writeText(maps() / "t.tmx", kMap);
    }
    void TearDown() override { platform::AssetFiles::resetRoot(); }
    std::filesystem::path maps() const { return dir.path() / "maps"; }

    testsupport::TempDir dir;
};

} // namespace tilemaptest
