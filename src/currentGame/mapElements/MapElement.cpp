#include "currentGame/mapElements/MapElement.h"

#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"
#include "zentho/skeletal/Armature.h"

#include <cmath>

namespace currentGame::mapElements {

MapElement::~MapElement() = default;

void MapElement::set_positionNode(graph::Center* cell) {
    if (cell) {
        positionNode = cell;
        setPosition(std::floor(cell->point.x), std::floor(cell->point.y));
        return;
    }
    // Only this element's own place is cleared: an element that never occupied the cell leaves
    // its unit standing.
    if (positionNode && positionNode->content && static_cast<MapElement*>(positionNode->content) == this)
        positionNode->content = nullptr;
    positionNode = nullptr;
    setPosition(OFF_MAP, OFF_MAP);
}

void MapElement::set_owner(const std::optional<std::string>& id) {
    owner = id;
}

} // namespace currentGame::mapElements
