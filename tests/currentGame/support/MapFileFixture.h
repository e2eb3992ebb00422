#pragma once

// Battle map files written for a test: a small TMX map on the shipped tile sets (copied with their
// pictures into a temporary maps folder that becomes the asset root), its four layers filled by
// local tile ids of the set each layer is read with, its object groups and properties as a test
// sets them. `write` gives the asset path to load.

#include "../../support/TempDir.h"
#include "platform/AssetFiles.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct MapObject {
    std::string name;
    std::string type;
    double x = 0, y = 0, width = 0, height = 0;
    std::vector<std::pair<std::string, std::string>> properties;
};

class MapFile {
public:
    // Local tile ids of the shipped sets.
    static constexpr int GRASSLAND = 0, LIMBO = 13, DESERT = 26, SEA = 32, SNOW = 36, FOREST = 43, HILL = 46,
                         MOUNTAIN = 49;
    static constexpr int ROAD = 0, RIVER = 12, BRIDGE = 24, NO_OBSTACLE = 60;
    static int province(int n) { return n - 1; } // "P1" is deploy tile 0
    static constexpr int TUTORIAL_ZONE = 23;
    static constexpr int NONE = -1; // no tile (gid 0)

    MapFile(int width, int height, int tileWidth = 84, int tileHeight = 60)
        : width(width), height(height), tileWidth(tileWidth), tileHeight(tileHeight) {
        for (const char* layer : {"Terrain", "UpperTerrain", "Obstacles", "Deploy"})
            layers.emplace_back(layer, std::vector<int>(static_cast<std::size_t>(width * height),
                                                        std::string(layer) == "Terrain" ? GRASSLAND : NONE));
    }

    // The local ids of a layer, row by row.
    std::vector<int>& layer(const std::string& name) {
        for (auto& [n, ids] : layers)
            if (n == name) return ids;
        return layers.emplace_back(name, std::vector<int>(static_cast<std::size_t>(width * height), NONE))
            .second;
    }
    void set(const std::string& name, int column, int row, int localId) {
        layer(name)[static_cast<std::size_t>(row * width + column)] = localId;
    }
    void removeLayer(const std::string& name) {
        std::erase_if(layers, [&](const auto& l) { return l.first == name; });
    }
    // The centre of a cell as the loader places it (odd rows shifted right).
    std::pair<double, double> centre(int column, int row) const {
        return {column * tileWidth + tileWidth / 2.0 + (row % 2) * tileWidth / 2.0,
                row * static_cast<int>(0.75 * tileHeight) + tileHeight / 2.0};
    }
    // A unit object on a cell.
    MapObject unitAt(const std::string& id, const std::string& owner, int column, int row) const {
        const auto [x, y] = centre(column, row);
        return {id, owner, x, y, 0, 0, {}};
    }
    // A building object whose lower edge's middle falls on a cell.
    MapObject buildingAt(const std::string& kind, const std::string& owner, int column, int row,
                         const std::optional<std::string>& name) const {
        const auto [x, y] = centre(column, row);
        MapObject o{kind, owner, x - 40, y - 50, 80, 50, {}};
        if (name) o.properties.emplace_back("objectiveName", *name);
        return o;
    }

    std::string text() const {
        std::string t =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"hexagonal\" "
            "renderorder=\"right-down\" width=\"" +
            std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" tilewidth=\"" +
            std::to_string(tileWidth) + "\" tileheight=\"" + std::to_string(tileHeight) +
            "\" infinite=\"0\" hexsidelength=\"32\" staggeraxis=\"" + staggerAxis + "\" staggerindex=\"" +
            staggerIndex + "\">\n <properties>\n";
        for (const auto& [k, v] : properties)
            t += "  <property name=\"" + escaped(k) + "\" value=\"" + escaped(v) + "\"/>\n";
        t += " </properties>\n";
        for (const auto& [name, first] : sets)
            t += " <tileset firstgid=\"" + std::to_string(first) + "\" source=\"" + name + ".tsx\"/>\n";
        for (const auto& [name, ids] : layers) {
            t += " <layer name=\"" + name + "\" width=\"" + std::to_string(width) + "\" height=\"" +
                 std::to_string(height) + "\">\n  <data encoding=\"csv\">\n";
            const std::uint32_t first = firstGidFor(name);
            for (std::size_t i = 0; i < ids.size(); ++i)
                t += std::to_string(ids[i] < 0 ? 0 : first + static_cast<std::uint32_t>(ids[i])) +
                     (i + 1 < ids.size() ? "," : "\n");
            t += "  </data>\n </layer>\n";
        }
        for (const auto& [name, objects] : groups) {
            t += " <objectgroup name=\"" + name + "\">\n";
            int id = 1;
            for (const auto& o : objects) {
                t += "  <object id=\"" + std::to_string(id++) + "\" name=\"" + escaped(o.name) +
                     "\" type=\"" + escaped(o.type) + "\" x=\"" + number(o.x) + "\" y=\"" + number(o.y) +
                     "\" width=\"" + number(o.width) + "\" height=\"" + number(o.height) +
                     "\">\n   <properties>\n";
                for (const auto& [k, v] : o.properties)
                    t += "    <property name=\"" + escaped(k) + "\" value=\"" + escaped(v) + "\"/>\n";
                t += "   </properties>\n  </object>\n";
            }
            t += " </objectgroup>\n";
        }
        return t + "</map>\n";
    }

    int width, height, tileWidth, tileHeight;
    std::string staggerAxis = "y", staggerIndex = "odd";
    // Set name (file without ".tsx") and first gid, in file order.
    std::vector<std::pair<std::string, std::uint32_t>> sets = {
        {"deployTiles", 1}, {"obstacleTiles", 25}, {"terrainTiles", 145}};
    std::vector<std::pair<std::string, std::vector<int>>> layers;
    std::map<std::string, std::vector<MapObject>> groups = {{"Buildings", {}}, {"Units", {}}};
    std::vector<std::pair<std::string, std::string>> properties = {
        {"objectives", "attacker:destroy->defender*20,defender:destroy->attacker*20"}};

private:
    std::uint32_t firstGidFor(const std::string& layerName) const {
        const std::string set = layerName == "Deploy"      ? "deployTiles"
                                : layerName == "Obstacles" ? "obstacleTiles"
                                                           : "terrainTiles";
        for (const auto& [name, first] : sets)
            if (name == set) return first;
        return sets.empty() ? 1 : sets.front().second;
    }
    static std::string number(double v) {
        std::string s = std::to_string(v);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    static std::string escaped(const std::string& v) {
        std::string out;
        for (char c : v)
            out += c == '<'   ? "&lt;"
                   : c == '>' ? "&gt;"
                   : c == '&' ? "&amp;"
                   : c == '"' ? "&quot;"
                              : std::string(1, c);
        return out;
    }
};

// A temporary asset root: the shipped assets but for a maps/ folder of its own that holds only
// the shipped tile sets.
class MapFolder {
public:
    MapFolder() {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::directory_iterator(TARNOVEL_SOURCE_ASSETS))
            if (entry.path().filename() != "maps")
                fs::create_directory_symlink(entry.path(), _dir.path() / entry.path().filename());
        const fs::path shipped = fs::path(TARNOVEL_SOURCE_ASSETS) / "maps";
        fs::create_directories(_dir.path() / "maps");
        for (const char* file : {"deployTiles.tsx", "obstacleTiles.tsx", "terrainTiles.tsx",
                                 "deployTiles.png", "obstacleTiles.png", "terrainTiles.png"})
            fs::copy_file(shipped / file, _dir.path() / "maps" / file);
        platform::AssetFiles::setRoot(_dir.path());
    }
    ~MapFolder() { platform::AssetFiles::resetRoot(); }
    MapFolder(const MapFolder&) = delete;
    MapFolder& operator=(const MapFolder&) = delete;

    // Writes the map as maps/<name>.tmx and gives its asset path.
    std::string write(const MapFile& map, const std::string& name = "t") const {
        std::ofstream(_dir.path() / "maps" / (name + ".tmx"), std::ios::binary) << map.text();
        return "maps/" + name + ".tmx";
    }
    // Writes (or replaces) a file of the maps folder, such as a tile set.
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(_dir.path() / "maps" / name, std::ios::binary) << text;
    }

private:
    TempDir _dir;
};

} // namespace testsupport
