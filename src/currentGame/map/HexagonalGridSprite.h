#pragma once

#include "currentGame/map/IHexagonalGridSprite.h"
#include "platform/display/DisplayObjectContainer.h"

namespace currentGame::map {

// A plain overlay layer of the battle map, sized by the map's tiles. Its painting operations draw
// nothing: the painter in use (HexagonalGridGroup) puts its hexagons into this layer instead.
class HexagonalGridSprite : public platform::Sprite, public IHexagonalGridSprite {
public:
    explicit HexagonalGridSprite(double tileWidth = 0, double tileHeight = 0, int mapWidth = 0,
                                 int mapHeight = 0, bool isUpperGrid = false)
        : _tileWidth(tileWidth), _tileHeight(tileHeight), _mapWidth(mapWidth), _mapHeight(mapHeight),
          _isUpperGrid(isUpperGrid) {}

    void paintHexagon(graph::Center*, StylePreset, double = 1) override {}
    void paintCenters(Cells, StylePreset) override {}
    void paintBorders(Cells, graph::Center*, StylePreset, std::optional<StylePreset> = std::nullopt,
                      const CellTest& = {}) override {}
    void clear() override {}

    double tileWidth() const { return _tileWidth; }
    double tileHeight() const { return _tileHeight; }
    int mapWidth() const { return _mapWidth; }
    int mapHeight() const { return _mapHeight; }
    bool isUpperGrid() const { return _isUpperGrid; }

private:
    double _tileWidth;
    double _tileHeight;
    int _mapWidth;
    int _mapHeight;
    bool _isUpperGrid;
};

} // namespace currentGame::map
