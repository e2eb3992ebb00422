#pragma once

#include "currentGame/map/Hexagon.h"
#include "currentGame/map/IHexagonalGridSprite.h"
#include "platform/ObjectPool.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <vector>

namespace currentGame::map {

// The painter of the battle's range overlay: puts pooled hexagons, drawn at 0.387 of their picture
// (one cell), on cells of its layer. Later paints cover earlier ones on the same cell.
class HexagonalGridGroup : public IHexagonalGridSprite {
public:
    // The share of its picture at which a hexagon covers one cell.
    static constexpr double CELL_SCALE = 0.387;
    // Border hexagons are drawn smaller than the cell, so a highlight under them shows around.
    static constexpr double BORDER_FACTOR = 0.8;

    explicit HexagonalGridGroup(std::shared_ptr<platform::DisplayObjectContainer> parent);
    HexagonalGridGroup(const HexagonalGridGroup&) = delete;
    HexagonalGridGroup& operator=(const HexagonalGridGroup&) = delete;
    ~HexagonalGridGroup() override;

    // A pooled (or new) hexagon of the style, scaled by the factor, on top of the layer.
    std::shared_ptr<Hexagon> createHexagon(StylePreset style, double factor = 1);

    void paintHexagon(graph::Center* cell, StylePreset style, double factor = 1) override;
    void paintCenters(Cells cells, StylePreset style) override;
    // Per cell: the highlight when both it and the test are given and the test holds, then the
    // border at 0.8 of a cell.
    void paintBorders(Cells cells, graph::Center* cell, StylePreset borderStyle,
                      std::optional<StylePreset> highlightStyle = std::nullopt,
                      const CellTest& test = {}) override;
    // Takes the hexagons off the layer, last painted first, back into the pool.
    void clear() override;

    const std::vector<std::shared_ptr<Hexagon>>& currentHexagons() const { return _currentHexagons; }
    const platform::ObjectPool<Hexagon>& pool() const { return _hexagonsPool; }

private:
    std::shared_ptr<platform::DisplayObjectContainer> _parent;
    platform::ObjectPool<Hexagon> _hexagonsPool;
    std::vector<std::shared_ptr<Hexagon>> _currentHexagons;
};

} // namespace currentGame::map
