/*
 * Finds the cells around a target relative to its attacker. The offset between the two cubic
 * coordinates is turned in steps of a sixth of a circle and added to the target again. The element
 * versions only look up the cells and forward to the cell versions.
 */
#include "currentGame/map/MapUtils.h"

#include "currentGame/mapElements/MapElement.h"
#include "graph/Center.h"

#include <cassert>

namespace currentGame::map {

namespace {
// The element must stand on a cell; the assert checks this only in builds without NDEBUG.
const graph::Center& cellOf(const mapElements::MapElement& element) {
    assert(element.get_positionNode() && "flank geometry of an element that stands on no cell");
    return *element.get_positionNode();
}
} // namespace

std::vector<graph::Center*> MapUtils::orderNeighboursCW(const graph::Center& attacker,
                                                        const graph::Center& target) {
    const CubicCoordinate& t = target.coordinate.cubic;
    CubicCoordinate d = attacker.coordinate.cubic - t;
    std::vector<graph::Center*> ordered;
    // Six turns make the full circle, beginning at the attacker's own offset. A side without a
    // neighbour adds nothing, so at the map's edge the list is shorter and an index does not stand
    // for a fixed direction.
    for (int step = 0; step < 6; ++step) {
        const CubicCoordinate wanted = t + d;
        for (auto* n : target.neighbors)
            if (n->coordinate.cubic == wanted) ordered.push_back(n);
        d = d.rotateRight();
    }
    return ordered;
}

CubicCoordinate MapUtils::getOppositeCoord(const graph::Center& attacker, const graph::Center& target) {
    const CubicCoordinate& t = target.coordinate.cubic;
    // Mirrors the attacker through the target: from (1, 0, -1) against (2, -1, -1) the offset is
    // (1, -1, 0) and the result (3, -2, -1).
    return t + (t - attacker.coordinate.cubic);
}

std::array<CubicCoordinate, 2> MapUtils::getAdjacentCoords(const graph::Center& attacker,
                                                           const graph::Center& target) {
    const CubicCoordinate& t = target.coordinate.cubic;
    const CubicCoordinate d = attacker.coordinate.cubic - t;
    return {t + d.rotateLeft(), t + d.rotateRight()};
}

std::array<CubicCoordinate, 2> MapUtils::getFarAdjacentCoords(const graph::Center& attacker,
                                                              const graph::Center& target) {
    const CubicCoordinate& t = target.coordinate.cubic;
    // Points away from the attacker, the reverse of the offset in getAdjacentCoords, so the same
    // turns give the rear sides.
    const CubicCoordinate e = t - attacker.coordinate.cubic;
    return {t + e.rotateLeft(), t + e.rotateRight()};
}

std::vector<graph::Center*> MapUtils::orderNeighboursCW(const Element& attacker, const Element& target) {
    return orderNeighboursCW(cellOf(attacker), cellOf(target));
}

CubicCoordinate MapUtils::getOppositeCoord(const Element& attacker, const Element& target) {
    return getOppositeCoord(cellOf(attacker), cellOf(target));
}

std::array<CubicCoordinate, 2> MapUtils::getAdjacentCoords(const Element& attacker, const Element& target) {
    return getAdjacentCoords(cellOf(attacker), cellOf(target));
}

std::array<CubicCoordinate, 2> MapUtils::getFarAdjacentCoords(const Element& attacker,
                                                              const Element& target) {
    return getFarAdjacentCoords(cellOf(attacker), cellOf(target));
}

} // namespace currentGame::map
