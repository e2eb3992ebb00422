#pragma once

#include "platform/display/Geometry.h"

#include <tsl/ordered_map.h>

#include <cstdint>
#include <string>
#include <vector>

namespace platform::tilemap {

// Name to text value, in the order the file lists them.
using Properties = tsl::ordered_map<std::string, std::string>;

// One tile set of a map: a picture cut into equal tiles, with properties on some of them. Global
// tile ids (gids) from `firstGid` to `firstGid + tileCount - 1` are this set's local ids 0 and up.
class TileSet {
public:
    struct Picture {
        std::string path; // asset path of the picture, resolved beside the tile set file
        int width = 0;
        int height = 0;
    };

    TileSet(std::string name, std::uint32_t firstGid, int tileWidth, int tileHeight, int tileCount,
            int columns, int spacing, int margin, Picture picture);

    const std::string& name() const { return _name; }
    std::uint32_t firstGid() const { return _firstGid; }
    int tileWidth() const { return _tileWidth; }
    int tileHeight() const { return _tileHeight; }
    int tileCount() const { return _tileCount; }
    int columns() const { return _columns; }
    const Picture& picture() const { return _picture; }

    bool holdsGid(std::uint32_t gid) const {
        return gid >= _firstGid && gid - _firstGid < unsigned(_tileCount);
    }
    // The properties of a local tile id, or null when that tile has none (or the id is outside the set).
    const Properties* tileProperties(long long localId) const;
    // Every tile that has properties, by local id in ascending order.
    const std::vector<std::pair<int, Properties>>& allTileProperties() const { return _properties; }
    // Where a local tile's picture lies in the set's picture.
    Rectangle tileRegion(int localId) const;

    // The loader fills the properties once, in ascending id order.
    void setTileProperties(int localId, Properties properties);

private:
    std::string _name;
    std::uint32_t _firstGid;
    int _tileWidth, _tileHeight, _tileCount, _columns, _spacing, _margin;
    Picture _picture;
    std::vector<std::pair<int, Properties>> _properties;
    std::vector<int> _propertyIndex; // local id -> place in _properties, -1 for none
};

} // namespace platform::tilemap
