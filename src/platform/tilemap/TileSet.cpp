/*
 * Answers questions about one set's tiles by local id: their properties and their place in the
 * picture. Properties sit in a vector sorted by id, and _propertyIndex holds a slot for every tile
 * that points into it. setTileProperties keeps the two in step, so tileProperties needs no search.
 */
#include "platform/tilemap/TileSet.h"

#include <algorithm>

namespace platform::tilemap {

TileSet::TileSet(std::string name, std::uint32_t firstGid, int tileWidth, int tileHeight, int tileCount,
                 int columns, int spacing, int margin, Picture picture)
    : _name(std::move(name)), _firstGid(firstGid), _tileWidth(tileWidth), _tileHeight(tileHeight),
      _tileCount(tileCount), _columns(columns), _spacing(spacing), _margin(margin),
      _picture(std::move(picture)), _propertyIndex(static_cast<std::size_t>(std::max(tileCount, 0)), -1) {}

const Properties* TileSet::tileProperties(long long localId) const {
    if (localId < 0 || localId >= static_cast<long long>(_propertyIndex.size())) return nullptr;
    const int at = _propertyIndex[static_cast<std::size_t>(localId)];
    return at < 0 ? nullptr : &_properties[static_cast<std::size_t>(at)].second;
}

// Counts tiles left to right, then down. With margin 1, spacing 2, 32 x 32 tiles and 4 columns, id
// 5 is column 1, row 1, so x and y are both 1 + 34 = 35.
Rectangle TileSet::tileRegion(int localId) const {
    const int col = _columns > 0 ? localId % _columns : 0;
    const int row = _columns > 0 ? localId / _columns : 0;
    return {static_cast<double>(_margin + col * (_tileWidth + _spacing)),
            static_cast<double>(_margin + row * (_tileHeight + _spacing)), static_cast<double>(_tileWidth),
            static_cast<double>(_tileHeight)};
}

// A second call for the same id replaces its properties. A first call may move the stored entries,
// so pointers from tileProperties must not be kept across it.
void TileSet::setTileProperties(int localId, Properties properties) {
    if (localId < 0 || localId >= static_cast<int>(_propertyIndex.size())) return;
    const std::size_t id = static_cast<std::size_t>(localId);
    if (_propertyIndex[id] >= 0) {
        _properties[static_cast<std::size_t>(_propertyIndex[id])].second = std::move(properties);
        return;
    }
    // Files list their tiles in id order; anything else is sorted in once.
    const bool inOrder = _properties.empty() || _properties.back().first < localId;
    _properties.emplace_back(localId, std::move(properties));
    if (inOrder) {
        _propertyIndex[id] = static_cast<int>(_properties.size() - 1);
        return;
    }
    std::sort(_properties.begin(), _properties.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    // Sorting shifts the entries behind the new one, so their slots are written again.
    for (std::size_t i = 0; i < _properties.size(); ++i)
        _propertyIndex[static_cast<std::size_t>(_properties[i].first)] = static_cast<int>(i);
}

} // namespace platform::tilemap
