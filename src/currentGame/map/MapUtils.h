#pragma once

#include "currentGame/map/CubicCoordinate.h"

#include <array>
#include <vector>

namespace graph {
class Center;
}
namespace currentGame::mapElements {
class MapElement;
}

namespace currentGame::map {

// Flank geometry of an attack by an attacker on a target, both standing on cells (units).
// The coordinate results may lie outside the map; callers compare them with cells' cubic coordinates.
class MapUtils {
public:
    using Element = mapElements::MapElement;

    // The target cell's neighbours from the attacker's cell clockwise around the target; empty when
    // the attacker is not adjacent (unless a side link happens to match).
    static std::vector<graph::Center*> orderNeighboursCW(const Element& attacker, const Element& target);
    // The cell directly behind the target as seen from the attacker.
    static CubicCoordinate getOppositeCoord(const Element& attacker, const Element& target);
    // The target's neighbours on either side of the attacker's cell, anticlockwise one first.
    static std::array<CubicCoordinate, 2> getAdjacentCoords(const Element& attacker, const Element& target);
    // The target's neighbours on either side of the cell behind it, anticlockwise one first.
    static std::array<CubicCoordinate, 2> getFarAdjacentCoords(const Element& attacker,
                                                               const Element& target);

    // The same from the two cells.
    static std::vector<graph::Center*> orderNeighboursCW(const graph::Center& attacker,
                                                         const graph::Center& target);
    static CubicCoordinate getOppositeCoord(const graph::Center& attacker, const graph::Center& target);
    static std::array<CubicCoordinate, 2> getAdjacentCoords(const graph::Center& attacker,
                                                            const graph::Center& target);
    static std::array<CubicCoordinate, 2> getFarAdjacentCoords(const graph::Center& attacker,
                                                               const graph::Center& target);
};

} // namespace currentGame::map
