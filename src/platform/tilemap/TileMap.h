#pragma once

#include "platform/display/Geometry.h"
#include "platform/tilemap/TileSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform::tilemap {

// One cell of a tile layer. `gid` 0 is no tile; the flip bits of the file are already removed.
struct LayerTile {
    std::uint32_t gid = 0;
};

// A grid of gids, one per cell of the map, row by row (index = row x width + column). The grid
// never changes size, so a pointer to one of its tiles stays valid as long as the map lives.
class TileLayer {
public:
    TileLayer(std::string name, int width, int height, bool visible, double opacity);

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    bool visible() const { return _visible; }
    double opacity() const { return _opacity; }

    std::vector<LayerTile>& tiles() { return _tiles; }
    const std::vector<LayerTile>& tiles() const { return _tiles; }
    // Column and row must lie inside the map.
    LayerTile& at(int column, int row) { return _tiles[static_cast<std::size_t>(row * _width + column)]; }
    const LayerTile& at(int column, int row) const {
        return _tiles[static_cast<std::size_t>(row * _width + column)];
    }

private:
    std::string _name;
    int _width, _height;
    bool _visible;
    double _opacity;
    std::vector<LayerTile> _tiles;
};

// A placed object of an object group, in map pixels.
struct MapObject {
    int id = 0;
    std::string name;
    std::string type; // the file's "type", or "class" where the editor wrote that instead
    double x = 0, y = 0, width = 0, height = 0;
    Properties properties;
};

class ObjectGroup {
public:
    explicit ObjectGroup(std::string name) : _name(std::move(name)) {}
    const std::string& name() const { return _name; }
    // In file order.
    const std::vector<MapObject>& objects() const { return _objects; }
    std::vector<MapObject>& objects() { return _objects; }

private:
    std::string _name;
    std::vector<MapObject> _objects;
};

enum class StaggerAxis { X, Y };
enum class StaggerIndex { Even, Odd };

// A hexagonal tile map as read from a TMX file with its tile sets. Only the gids of the layers
// change after loading.
class TileMap {
public:
    struct Header {
        int width = 0, height = 0;         // cells
        int tileWidth = 0, tileHeight = 0; // pixels
        int hexSideLength = 0;
        StaggerAxis staggerAxis = StaggerAxis::Y;
        StaggerIndex staggerIndex = StaggerIndex::Odd;
        std::string orientation = "hexagonal";
        std::string renderOrder = "right-down";
    };

    TileMap(std::string path, Header header);

    // The asset path it was loaded from ("maps/mapP2.tmx").
    const std::string& path() const { return _path; }
    int width() const { return _header.width; }
    int height() const { return _header.height; }
    int tileWidth() const { return _header.tileWidth; }
    int tileHeight() const { return _header.tileHeight; }
    int hexSideLength() const { return _header.hexSideLength; }
    StaggerAxis staggerAxis() const { return _header.staggerAxis; }
    StaggerIndex staggerIndex() const { return _header.staggerIndex; }
    const std::string& orientation() const { return _header.orientation; }
    const std::string& renderOrder() const { return _header.renderOrder; }

    const Properties& properties() const { return _properties; }
    Properties& properties() { return _properties; }

    // Tile layers in file order (the drawing order); lookups give the first of that name or null.
    const std::vector<std::unique_ptr<TileLayer>>& layers() const { return _layers; }
    TileLayer* findLayer(std::string_view name);
    const TileLayer* findLayer(std::string_view name) const;

    const std::vector<std::unique_ptr<ObjectGroup>>& objectGroups() const { return _groups; }
    const ObjectGroup* findObjectGroup(std::string_view name) const;

    // Tile sets in file order.
    const std::vector<TileSet>& tileSets() const { return _tileSets; }
    const TileSet* findTileSet(std::string_view name) const;
    // The set a gid is drawn from: the one with the largest first gid not above it, or null.
    const TileSet* tileSetForGid(std::uint32_t gid) const;

    // The centre of a cell in map pixels: on staggered rows the row step is floor(0.75 x tile
    // height) and the shifted rows move right by half a tile; on staggered columns the column step
    // is floor(0.75 x tile width) and the shifted columns move down by half a tile.
    Point cellPoint(int column, int row) const;

    TileLayer& addLayer(std::unique_ptr<TileLayer> layer);
    ObjectGroup& addObjectGroup(std::unique_ptr<ObjectGroup> group);
    void addTileSet(TileSet set);

private:
    std::string _path;
    Header _header;
    Properties _properties;
    std::vector<std::unique_ptr<TileLayer>> _layers;
    std::vector<std::unique_ptr<ObjectGroup>> _groups;
    std::vector<TileSet> _tileSets;
};

// The point rule on its own, for code that lays out cells without a loaded map.
Point cellPoint(const TileMap::Header& header, int column, int row);

} // namespace platform::tilemap
