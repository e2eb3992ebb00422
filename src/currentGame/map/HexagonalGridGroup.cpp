/*
 * Paints cell overlays with pooled hexagons. A paint takes one from the pool, styles and scales
 * it, adds it on top of the layer and records it in the list of current hexagons. Clearing walks
 * that list backwards and gives the hexagons back, and the destructor does the same, so none stays
 * on a layer that outlives the painter.
 */
#include "currentGame/map/HexagonalGridGroup.h"

#include "graph/Center.h"

namespace currentGame::map {

HexagonalGridGroup::HexagonalGridGroup(std::shared_ptr<platform::DisplayObjectContainer> parent)
    : _parent(std::move(parent)), _hexagonsPool([] { return std::make_shared<Hexagon>(); }) {}

HexagonalGridGroup::~HexagonalGridGroup() {
    clear();
}

std::shared_ptr<Hexagon> HexagonalGridGroup::createHexagon(StylePreset style, double factor) {
    auto hexagon = _hexagonsPool.get();
    hexagon->setStyle(styleName(style));
    hexagon->setScale(factor);
    _currentHexagons.push_back(hexagon);
    if (_parent) _parent->addChild(hexagon);
    return hexagon;
}

void HexagonalGridGroup::paintHexagon(graph::Center* cell, StylePreset style, double factor) {
    if (!cell) return;
    auto hexagon = createHexagon(style, factor);
    const double scale = CELL_SCALE * factor;
    // Replaces the plain factor set by createHexagon: a border ends at 0.387 * 0.8 = 0.3096 of its
    // picture.
    hexagon->setScale(scale);
    const auto& image = hexagon->image();
    const double width = image ? image->texture()->width() * scale : 0;
    const double height = image ? image->texture()->height() * scale : 0;
    // Half the drawn size is taken off to centre the picture: 200 wide at 0.387 is 77.4, so it
    // starts 38.7 left of the point.
    hexagon->setPosition(cell->point.x - width / 2, cell->point.y - height / 2);
    hexagon->center = cell;
}

void HexagonalGridGroup::paintCenters(Cells cells, StylePreset style) {
    for (auto* cell : cells)
        paintHexagon(cell, style);
}

void HexagonalGridGroup::paintBorders(Cells cells, graph::Center*, StylePreset borderStyle,
                                      std::optional<StylePreset> highlightStyle, const CellTest& test) {
    for (auto* cell : cells) {
        // The highlight goes first so that the border lies over it. An empty test is skipped, as
        // calling it would throw.
        if (highlightStyle && test && test(cell)) paintHexagon(cell, *highlightStyle);
        paintHexagon(cell, borderStyle, BORDER_FACTOR);
    }
}

void HexagonalGridGroup::clear() {
    while (!_currentHexagons.empty()) {
        auto hexagon = std::move(_currentHexagons.back());
        _currentHexagons.pop_back();
        hexagon->center = nullptr;
        // The last painted hexagon is usually the layer's top child: no search for it then.
        if (auto* layer = hexagon->parent()) {
            const int top = layer->numChildren() - 1;
            if (layer->children()[static_cast<std::size_t>(top)].get() == hexagon.get())
                layer->removeChildAt(top);
            else
                layer->removeChild(hexagon.get());
        }
        _hexagonsPool.put(std::move(hexagon));
    }
}

} // namespace currentGame::map
