/*
 * Stores the parts of a loaded map, looks them up by name or gid, and works out where cells lie in
 * map pixels. Lookups scan in the order the parts were added. Layers and object groups sit behind
 * unique_ptr, so references to them survive later additions, whereas tile sets are held by value
 * and adding one can invalidate pointers to the others.
 */
#include "platform/tilemap/TileMap.h"

#include <cmath>

namespace platform::tilemap {

// Both factors are widened before multiplying, so a large map does not overflow int. Neither size
// may be negative.
TileLayer::TileLayer(std::string name, int width, int height, bool visible, double opacity)
    : _name(std::move(name)), _width(width), _height(height), _visible(visible), _opacity(opacity),
      _tiles(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

TileMap::TileMap(std::string path, Header header) : _path(std::move(path)), _header(std::move(header)) {}

TileLayer* TileMap::findLayer(std::string_view name) {
    for (auto& layer : _layers)
        if (layer->name() == name) return layer.get();
    return nullptr;
}

const TileLayer* TileMap::findLayer(std::string_view name) const {
    return const_cast<TileMap*>(this)->findLayer(name);
}

const ObjectGroup* TileMap::findObjectGroup(std::string_view name) const {
    for (const auto& group : _groups)
        if (group->name() == name) return group.get();
    return nullptr;
}

const TileSet* TileMap::findTileSet(std::string_view name) const {
    for (const auto& set : _tileSets)
        if (set.name() == name) return &set;
    return nullptr;
}

const TileSet* TileMap::tileSetForGid(std::uint32_t gid) const {
    const TileSet* best = nullptr;
    if (gid == 0) return best;
    // With first gids 1 and 101, gid 100 belongs to the first set and 150 to the second. No upper
    // end is checked, so callers must ask the set whether it holds the gid.
    for (const auto& set : _tileSets)
        if (set.firstGid() <= gid && (!best || set.firstGid() >= best->firstGid())) best = &set;
    return best;
}

Point TileMap::cellPoint(int column, int row) const {
    return tilemap::cellPoint(_header, column, row);
}

TileLayer& TileMap::addLayer(std::unique_ptr<TileLayer> layer) {
    _layers.push_back(std::move(layer));
    return *_layers.back();
}

ObjectGroup& TileMap::addObjectGroup(std::unique_ptr<ObjectGroup> group) {
    _groups.push_back(std::move(group));
    return *_groups.back();
}

void TileMap::addTileSet(TileSet set) {
    _tileSets.push_back(std::move(set));
}

Point cellPoint(const TileMap::Header& header, int column, int row) {
    const double tw = header.tileWidth, th = header.tileHeight;
    const bool oddShifted = header.staggerIndex == StaggerIndex::Odd;
    if (header.staggerAxis == StaggerAxis::Y) {
        // With StaggerIndex::Odd the odd rows shift, with Even the even ones. For 64 x 64 tiles
        // and Odd, column 0 of row 1 has its centre at x = 32 + 32 = 64 and y = 48 + 32 = 80.
        const bool shifted = ((row & 1) == 1) == oddShifted;
        const double step = std::floor(0.75 * th);
        return {column * tw + tw / 2 + (shifted ? tw / 2 : 0), row * step + th / 2};
    }
    const bool shifted = ((column & 1) == 1) == oddShifted;
    const double step = std::floor(0.75 * tw);
    return {column * step + tw / 2, row * th + th / 2 + (shifted ? th / 2 : 0)};
}

} // namespace platform::tilemap
