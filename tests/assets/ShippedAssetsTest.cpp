// The shipped data files: every picture, sound, font and tile set the game asks for by name exists
// and holds the names the code relies on. A renamed region, a dropped movement or a missing sound
// fails here instead of leaving an empty sprite or a silent battle.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Joins rel to the asset root held in the TARNOVEL_SOURCE_ASSETS macro. Pass relative paths only:
// the / operator of std::filesystem drops the root when its right side is absolute.
fs::path asset(const std::string& rel) {
    return fs::path(TARNOVEL_SOURCE_ASSETS) / rel;
}

// Reads at most n bytes from the start of a file, in binary mode so that no byte is translated.
// The buffer is cut to what was really read, so a short file gives a shorter string and a missing
// one gives an empty string.
std::string head(const fs::path& p, std::size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), static_cast<std::streamsize>(n));
    s.resize(static_cast<std::size_t>(in.gcount()));
    return s;
}

// Parses one XML asset. A failed parse is only an EXPECT, so the caller carries on with what may
// be an empty document. pugixml then hands out null nodes whose attributes read as empty text or 0
// and whose child loops do not run, so the later checks report the gap instead of crashing.
pugi::xml_document load(const std::string& rel) {
    pugi::xml_document doc;
    auto res = doc.load_file(asset(rel).c_str());
    EXPECT_TRUE(res) << rel << ": " << res.description();
    return doc;
}

// Each name picks a folder: "ui" is read from img/ui_output/. A set left out here is neither read
// nor searched by setHolding.
const std::vector<std::string> kSets = {"ui",           "tactic-ui", "sfx",  "buildings",
                                        "upperTerrain", "MAIN",      "units"};
// These names serve twice: as movement names of the city, factory and castle armatures, and as
// file suffixes of the unit pictures, as in texture_red.png.
const std::vector<std::string> kColours = {"neutral", "red",     "blue",  "yellow",
                                           "cyan",    "magenta", "black", "green"};

// What the tests need from one atlas and its skeleton. The maps get a key only when a first bone
// or movement is stored, so an armature that has none is missing from the map. Use count() before
// at() unless a throw is meant to fail the test.
struct SetData {
    std::string name;
    std::set<std::string> regions;
    std::map<std::string, std::set<std::string>> movements; // armature -> movement names
    std::map<std::string, std::set<std::string>> bones;     // armature -> bone names
};

// Reads one set and checks its inner references on the way. The steps depend on each other: the
// regions come first because displays are looked up in them, then the armature names, then the
// bones, and last the animations, whose tracks are looked up among the bones.
SetData readSet(const std::string& set) {
    SetData d;
    auto dir = "img/" + set + "_output/";
    auto atlas = load(dir + "texture.xml");
    for (auto r : atlas.first_child().children())
        d.regions.insert(r.attribute("name").value());
    auto skel = load(dir + "skeleton.xml");
    auto root = skel.first_child();
    d.name = root.attribute("name").value();
    // The units set is the one whose skeleton may bear a different name from its atlas.
    if (set != "units") {
        EXPECT_EQ(d.name, atlas.first_child().attribute("name").value()) << set;
    }
    // The names are gathered in a pass of their own because a bone may show an armature that
    // stands further down in the file. With a single pass such a forward reference would be
    // reported as missing.
    std::set<std::string> armatures;
    for (auto list : root.children("armatures"))
        for (auto a : list.children())
            armatures.insert(a.attribute("name").value());
    for (auto list : root.children("armatures"))
        for (auto a : list.children()) {
            std::string an = a.attribute("name").value();
            for (auto b : a.children()) {
                d.bones[an].insert(b.attribute("name").value());
                for (auto disp : b.children("d")) {
                    std::string dn = disp.attribute("name").value();
                    // A display is either a nested armature or a picture. as_bool() gives false
                    // when the attribute is absent, so an unmarked display is looked up among the
                    // atlas regions.
                    if (disp.attribute("isArmature").as_bool())
                        EXPECT_TRUE(armatures.count(dn)) << set << " " << an << ": no armature " << dn;
                    else
                        EXPECT_TRUE(d.regions.count(dn)) << set << " " << an << ": no region " << dn;
                }
            }
        }
    for (auto list : root.children("animations"))
        for (auto an : list.children()) {
            std::string name = an.attribute("name").value();
            // Animations are tied to armatures by name alone, so a rename on one side only shows
            // up here.
            EXPECT_TRUE(armatures.count(name)) << set << ": animation without armature " << name;
            for (auto m : an.children("mov")) {
                d.movements[name].insert(m.attribute("name").value());
                // A track moves the bone of the same name. This relies on the bones loop above
                // having finished for the whole file.
                for (auto t : m.children("b"))
                    EXPECT_TRUE(d.bones[name].count(t.attribute("name").value()))
                        << set << " " << name << ": track of unknown bone " << t.attribute("name").value();
            }
        }
    return d;
}

// Reads all sets on the first call and keeps them for the life of the program, so the tests share
// one parse. The EXPECT checks inside readSet run only during that first call, so their failures
// are reported under whichever test happens to make it.
const std::map<std::string, SetData>& sets() {
    static const std::map<std::string, SetData> all = [] {
        std::map<std::string, SetData> m;
        for (auto& s : kSets)
            m[s] = readSet(s);
        return m;
    }();
    return all;
}

// Finds the set that holds an armature, or nullptr. Having either bones or movements is enough.
// The search follows the map's name order and stops at the first hit, so it gives a clear answer
// only while armature names are not shared between sets. The pointer stays valid because the map
// it points into is static.
const SetData* setHolding(const std::string& armature) {
    for (auto& [_, d] : sets())
        if (d.movements.count(armature) || d.bones.count(armature)) return &d;
    return nullptr;
}

// Both ends are included: numbers(-10, 0) gives the eleven names "-10" to "0". When from is
// greater than to the list is empty.
std::vector<std::string> numbers(int from, int to) {
    std::vector<std::string> v;
    for (int i = from; i <= to; ++i)
        v.push_back(std::to_string(i));
    return v;
}

} // namespace

TEST(ShippedAssets, SoundsAndMusicExistInTheirFormats) {
    const std::vector<std::string> effects = {
        "MOV_TYPE/FOOT",     "MOV_TYPE/TANK",   "ATK_TYPE/SWORD1", "ATK_TYPE/SWORD2",  "ATK_TYPE/SWORD3",
        "ATK_TYPE/SPELL1",   "ATK_TYPE/ARROW1", "ATK_TYPE/OGRE1",  "ATK_TYPE/CANNON1", "DMG_TYPE/Explosion",
        "UI/ShowTarget",     "UI/PowerUp",      "UI/PowerDown",    "UI/NoBonus",       "UI/MenuSelect",
        "UI/MenuOverOption", "UI/CanAttack",    "UI/BattleWon",    "UI/BattleLost",    "UI/StrategicCombat",
        "UI/Marching",       "UI/UnderAttack",  "UI/Notification", "UI/UnitTrained",   "UI/RewardAvailable"};
    for (auto& e : effects) {
        // Twelve bytes hold the whole opening of a WAV file: the "RIFF" tag in bytes 0 to 3, a
        // four-byte size that is not checked, and the "WAVE" tag in bytes 8 to 11.
        auto h = head(asset("sfx/" + e + ".wav"), 12);
        EXPECT_EQ(h.substr(0, 4), "RIFF") << e;
        EXPECT_EQ(h.substr(8, 4), "WAVE") << e;
    }
    for (auto m : {"music/Strategic.mp3", "music/Battle.mp3"}) {
        auto h = head(asset(m), 3);
        // This must stop the test, because the next check indexes h[0] and h[1]. It also catches a
        // missing file, whose head is empty.
        ASSERT_EQ(h.size(), 3u) << m;
        // An MP3 starts with an ID3 tag or straight with an MPEG frame, whose first eleven bits
        // are set. The second byte is masked to its top three bits: 0xFB & 0xE0 is 0xE0 and
        // passes, 0x5F & 0xE0 is 0x40 and fails. Without the casts a signed char holding 0xFF
        // would compare as -1.
        bool mpeg = h == "ID3" || (static_cast<unsigned char>(h[0]) == 0xFF &&
                                   (static_cast<unsigned char>(h[1]) & 0xE0) == 0xE0);
        EXPECT_TRUE(mpeg) << m;
    }
}

// The names must be unique across sets because setHolding is given only an armature name and
// returns the first set that has it. seen therefore outlives the loop over the sets, and insert
// reports false when a later set brings a name again.
TEST(ShippedAssets, SkeletonSetsHaveTheirPicturesAndUniqueArmatures) {
    std::set<std::string> seen;
    for (auto& s : kSets) {
        EXPECT_TRUE(fs::exists(asset("img/" + s + "_output/texture.png"))) << s;
        for (auto& [an, _] : sets().at(s).bones)
            EXPECT_TRUE(seen.insert(an).second) << "armature twice: " << an;
    }
    // The units set needs one picture per colour beside its plain texture.png.
    for (auto& c : kColours)
        EXPECT_TRUE(fs::exists(asset("img/units_output/texture_" + c + ".png"))) << c;
}

// Each case lists the least an armature must offer; further movements or bones in the file do no
// harm. An empty list asks for nothing, and its map is then not touched at all. That matters
// because at() throws for an armature without an entry, as could be so for the movements of
// Map/Gateway.
TEST(ShippedAssets, ArmaturesTheScreensBuildHaveTheirMovementsAndBones) {
    struct Case {
        std::string armature;
        std::vector<std::string> movements;
        std::vector<std::string> bones;
    };
    auto colours = kColours;
    // The three phases shared by the effects that appear, stay and go away.
    std::vector<std::string> effect = {"show", "idle", "hide"};
    // Eleven movements, "0" to "10", so both the empty and the full state are needed.
    std::vector<std::string> health = numbers(0, 10);
    std::vector<std::string> gauge = numbers(0, 10);
    const std::vector<Case> cases = {
        {"Sprites/Buildings/City", colours, {}},
        {"Sprites/Buildings/Factory", colours, {}},
        {"Sprites/UI/HealthPanelLeft", health, {"Background"}},
        {"Sprites/UI/HealthPanelRight", health, {"Background"}},
        {"Sprites/UI/DamageTaken", effect, {"Numbers"}},
        {"Sprites/UI/DamageNumbers", numbers(-10, 0), {}},
        {"Sprites/UI/BuildingHeal", effect, {}},
        {"Sprites/UI/DefenseBonus/Normal", effect, {}},
        {"Sprites/UI/AttackBonus/High", effect, {}},
        {"Sprites/UI/AttackBonus/Medium", effect, {}},
        {"Sprites/UI/AttackBonus/Low", effect, {}},
        {"Sprites/UI/FirstAttack", effect, {}},
        {"Sprites/UI/CriticalDamage", effect, {}},
        {"Sprites/UI/BattleIcon", effect, {}},
        {"Sprites/SFX/Explosion", effect, {}},
        {"Sprites/UI/Target", effect, {}},
        {"Sprites/UI/TurnMessage", effect, {"FirstNumber", "SecondNumber"}},
        {"Sprites/UI/TurnDigits", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "none"}, {}},
        {"Sprites/UI/AttackPrediction", effect, {"Attacker", "Defender"}},
        {"Sprites/UI/CastleActivity", gauge, {}},
        {"Sprites/UI/Path/Step", {"E", "W", "NW", "SE", "NE", "SW", "End"}, {}},
        {"Map/Castle", colours, {"Border"}},
        {"Map/Border", {"on", "off"}, {}},
        {"Map/ProvinceButton", {"idle", "over", "click"}, {}},
        {"Map/Arrow", {"show", "idle", "start"}, {}},
        {"Map/Gateway", {}, {"Castle", "Text"}},
        {"Sprites/UI/HealthPanelBackgroundLeft", {"active", "inactive"}, {}},
        {"Sprites/UI/HealthPanelBackgroundRight", {"active", "inactive"}, {}},
    };
    for (auto& c : cases) {
        auto* d = setHolding(c.armature);
        // A fatal check, because d is dereferenced just below. One unknown armature ends the test
        // and the cases after it are not looked at.
        ASSERT_NE(d, nullptr) << c.armature;
        for (auto& m : c.movements)
            EXPECT_TRUE(d->movements.at(c.armature).count(m)) << c.armature << " " << m;
        for (auto& b : c.bones)
            EXPECT_TRUE(d->bones.at(c.armature).count(b)) << c.armature << " bone " << b;
    }
    // Six kinds of terrain with two halves each make twelve armatures, such as
    // Sprites/Terrain/Hills/Background. They only have to exist in some set.
    for (std::string v : {"Forest", "SnowForest", "Mountain", "SnowMountain", "Hills", "SnowHills"})
        for (std::string half : {"Foreground", "Background"})
            EXPECT_NE(setHolding("Sprites/Terrain/" + v + "/" + half), nullptr) << v << half;
}

TEST(ShippedAssets, EveryUnitArmatureMovesAndCarriesItsPanelBone) {
    auto& units = sets().at("units");
    // A lower bound lets new units be added without touching the test. It also keeps the loop
    // below from passing on an empty set, where it would check nothing.
    ASSERT_GE(units.bones.size(), 29u);
    for (auto& [an, bones] : units.bones) {
        EXPECT_TRUE(bones.count("HealthPanel")) << an;
        // An armature with bones but no animation has no entry in movements, so at() throws and
        // the test fails in that way.
        for (auto m : {"idle", "inactive", "move", "attack", "die", "inactive_unready"})
            EXPECT_TRUE(units.movements.at(an).count(m)) << an << " " << m;
    }
}

// For each map the table gives the highest province number and the one province that has a
// gateway, so Maps/MAIN is checked from P1 to P9 and must hold P9Gateway.
TEST(ShippedAssets, EachCampaignMapHasEveryProvincePiece) {
    // Province ids of the two scenarios and the ones with a gateway.
    const std::map<std::string, std::pair<int, std::string>> maps = {{"Maps/MAIN", {9, "P9"}},
                                                                     {"Maps/FROZEN", {12, "P1"}}};
    // One skeleton set, MAIN, holds the armatures of both maps.
    auto& main = sets().at("MAIN");
    for (auto& [map, info] : maps) {
        ASSERT_TRUE(main.bones.count(map)) << map;
        EXPECT_TRUE(main.bones.at(map).count("Provinces")) << map;
        // The pieces are bones of a separate armature named after the map, such as
        // Maps/FROZEN/Provinces, and not of the map armature itself.
        auto& provinces = main.bones.at(map + "/Provinces");
        for (int i = 1; i <= info.first; ++i) {
            auto p = "P" + std::to_string(i);
            // For i = 3 the names looked up include P3Button, P3Activity, P3Info and P3Arrows. The
            // numbers must run without a gap.
            for (auto suffix : {"", "Button", "Activity", "Info", "Arrows"})
                EXPECT_TRUE(provinces.count(p + suffix)) << map << " " << p << suffix;
        }
        EXPECT_TRUE(provinces.count(info.second + "Gateway")) << map;
    }
}

// The names of the three atlases go into one set, since the wanted names do not say which atlas
// they come from. Moving a picture from one atlas to another passes; dropping or renaming it
// fails.
TEST(ShippedAssets, InterfaceAtlasesHoldTheNamedTextures) {
    std::set<std::string> names;
    for (auto a : {"ui", "maps", "units"}) {
        EXPECT_TRUE(fs::exists(asset(std::string("screens/textures/") + a + ".png"))) << a;
        auto doc = load(std::string("screens/textures/") + a + ".xml");
        for (auto r : doc.first_child().children())
            names.insert(r.attribute("name").value());
    }
    std::vector<std::string> wanted = {"loadingScreen",
                                       "blackBackground",
                                       "opaqueBlackBackground",
                                       "grey50Percent",
                                       "window_general",
                                       "EN/Difficulty",
                                       "EN/Victory",
                                       "EN/Defeat",
                                       "levelUp_button",
                                       "big_round_button",
                                       "fixed_dark_list_container",
                                       "iconsNew/ok",
                                       "iconsNew/infrastructure",
                                       "iconsNew/factory",
                                       "iconsNew/training",
                                       "iconsNew/army",
                                       "SOLDIER",
                                       "KING VIKING",
                                       "strategicResources/small/rock",
                                       "strategicResources/small/mead"};
    // The styles are listed without their common prefix, so "ATTACK" is looked up as
    // hexagons/STYLE_ATTACK.
    for (auto s :
         {"NONE", "RED_BORDER", "RED_BORDER_2", "BLUE_BORDER", "MOVEMENT_RANGE", "ATTACK", "ATTACK_RANGE",
          "SELECTED_UNIT", "DEFENSE_BONUS", "ATTACK_BONUS", "NO_BONUS", "OVER_TILE", "RED_BORDERLESS"})
        wanted.push_back(std::string("hexagons/STYLE_") + s);
    for (auto& w : wanted)
        EXPECT_TRUE(names.count(w)) << w;
}

// Compares each tile set with a table of tile ids. An id that is missing from the expected map is
// not checked there, so a table may cover just the tiles that matter.
TEST(ShippedAssets, TileSetsCarryTheirProperties) {
    struct Case {
        std::string file, name, property;
        int tiles;
        std::map<int, std::string> expected; // id -> value ("" = no property)
    };
    // Tile ids count from 0 and provinces from 1: id 0 is P1 and id 22 is P23. With PTutorial at
    // id 23 that makes the 24 tiles asked for below.
    std::map<int, std::string> deploy, obstacles, terrain;
    for (int i = 0; i < 23; ++i)
        deploy[i] = "P" + std::to_string(i + 1);
    deploy[23] = "PTutorial";
    for (int i = 0; i <= 10; ++i)
        obstacles[i] = "ROAD";
    for (int i = 12; i <= 20; ++i)
        obstacles[i] = "RIVER";
    for (int i : {24, 25, 26, 27, 28, 29, 30, 36, 37, 38, 39, 40})
        obstacles[i] = "BRIDGE";
    // These tiles must not have the property at all; even one with an empty value would be found
    // and fail. Some lie between the runs above, such as 11 between roads and rivers, and 119 is
    // the last of the 120.
    for (int i : {11, 21, 22, 23, 31, 35, 41, 60, 119})
        obstacles[i] = "";
    // Ids 13 to 16 are left out of the table on purpose of neither value: the loop over all
    // terrain tiles further down still asks them for a known kind.
    for (int i = 0; i <= 12; ++i)
        terrain[i] = "GRASSLAND";
    for (int i = 17; i <= 25; ++i)
        terrain[i] = "GRASSLAND";
    for (int i = 26; i <= 28; ++i)
        terrain[i] = "DESERT";
    const std::vector<Case> cases = {{"maps/deployTiles.tsx", "deployTiles", "province", 24, deploy},
                                     {"maps/obstacleTiles.tsx", "obstacleTiles", "type", 120, obstacles},
                                     {"maps/terrainTiles.tsx", "terrainTiles", "type", 130, terrain}};
    const std::set<std::string> kinds = {"LIMBO",     "SNOW",     "TUNDRA", "DESERT", "FOREST",
                                         "GRASSLAND", "MOUNTAIN", "HILL",   "BEACH",  "SEA"};
    for (auto& c : cases) {
        auto doc = load(c.file);
        auto ts = doc.child("tileset");
        EXPECT_EQ(std::string(ts.attribute("name").value()), c.name);
        // as_int() gives 0 for a missing attribute, so a file that did not load fails on the sizes
        // too.
        EXPECT_EQ(ts.attribute("tilecount").as_int(), c.tiles) << c.file;
        EXPECT_EQ(ts.attribute("tilewidth").as_int(), 84) << c.file;
        EXPECT_EQ(ts.attribute("tileheight").as_int(), 60) << c.file;
        // The picture's path inside the file is relative to the maps folder.
        EXPECT_TRUE(fs::exists(asset("maps/" + std::string(ts.child("image").attribute("source").value()))));
        // Holds only the property this case asks for, "province" for the deploy tiles and "type"
        // for the other two. A tile without it gets no entry, which is what the absence check
        // below relies on.
        std::map<int, std::string> got;
        for (auto t : ts.children("tile"))
            for (auto p : t.child("properties").children("property"))
                if (c.property == p.attribute("name").value())
                    got[t.attribute("id").as_int()] = p.attribute("value").value();
        for (auto& [id, value] : c.expected) {
            // Absence is tested with count(), because got[id] would itself create the entry.
            if (value.empty())
                EXPECT_FALSE(got.count(id)) << c.file << " tile " << id;
            else
                EXPECT_EQ(got[id], value) << c.file << " tile " << id;
        }
        // Only the terrain set must have a type on all of its 130 tiles. This covers the ids the
        // table skips, 13 to 16 and 29 to 129, by asking just for a kind from the list.
        if (c.name == "terrainTiles") {
            EXPECT_EQ(got.size(), 130u);
            for (auto& [id, v] : got)
                EXPECT_TRUE(kinds.count(v)) << id << " " << v;
        }
    }
}

TEST(ShippedAssets, BitmapFontCoversAsciiAndLatinLetters) {
    auto doc = load("fonts/EnchantedLand-export.xml");
    auto font = doc.child("font");
    // The font names its own picture, which is looked up beside the XML file.
    EXPECT_TRUE(fs::exists(
        asset(std::string("fonts/") + font.child("pages").child("page").attribute("file").value())));
    std::set<int> ids;
    for (auto c : font.child("chars").children("char"))
        ids.insert(c.attribute("id").as_int());
    // Codes 32 to 126 are the printable ASCII characters, from space to tilde. 127 is a control
    // character and needs no glyph.
    for (int c = 32; c < 127; ++c)
        EXPECT_TRUE(ids.count(c)) << c;
    // A sample of accented and special Latin letters by code point, such as 0xE9 for é and 0xDF
    // for ß, not the whole range.
    for (int c : {0xC0, 0xC9, 0xD1, 0xD6, 0xDF, 0xE0, 0xE9, 0xF1, 0xF6, 0xFC})
        EXPECT_TRUE(ids.count(c)) << c;
}
