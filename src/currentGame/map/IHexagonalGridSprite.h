#pragma once

#include "currentGame/map/StylePreset.h"

#include <functional>
#include <optional>
#include <span>

namespace graph {
class Center;
}

namespace currentGame::map {

// What a cell-overlay painter does: hexagons on single cells, on a list of cells, borders of a
// range with highlighted cells, and wiping everything painted.
class IHexagonalGridSprite {
public:
    using Cells = std::span<graph::Center* const>;
    using CellTest = std::function<bool(graph::Center*)>;

    virtual ~IHexagonalGridSprite() = default;

    virtual void paintHexagon(graph::Center* cell, StylePreset style, double factor = 1) = 0;
    virtual void paintCenters(Cells cells, StylePreset style) = 0;
    // `cell` is the range's origin; painters do not need it.
    virtual void paintBorders(Cells cells, graph::Center* cell, StylePreset borderStyle,
                              std::optional<StylePreset> highlightStyle = std::nullopt,
                              const CellTest& test = {}) = 0;
    virtual void clear() = 0;
};

} // namespace currentGame::map
