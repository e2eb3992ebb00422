/*
 * Holds the table of hexagonal directions, the text form and the hash of cube coordinates.
 */
#include "currentGame/map/CubicCoordinate.h"

#include "platform/Numbers.h"

namespace currentGame::map {

// CellGraph::linkCells lists neighbours in this order, so reordering the entries reorders those
// lists.
const std::array<CubicCoordinate, 6> CubicCoordinate::DIRECTIONS = {
    CubicCoordinate{1, -1, 0}, CubicCoordinate{0, -1, 1}, CubicCoordinate{-1, 0, 1},
    CubicCoordinate{-1, 1, 0}, CubicCoordinate{0, 1, -1}, CubicCoordinate{1, 0, -1}};

std::string CubicCoordinate::toString() const {
    return "Cubic Coordinate: [" + platform::formatNumber(x) + ", " + platform::formatNumber(y) + ", " +
           platform::formatNumber(z) + "]";
}

} // namespace currentGame::map

std::size_t std::hash<currentGame::map::CubicCoordinate>::operator()(
    const currentGame::map::CubicCoordinate& c) const noexcept {
    // + 0.0 folds -0 into 0, which compares equal.
    const std::hash<double> h;
    std::size_t seed = h(c.x + 0.0);
    // The shifts make the position of each value count, so coordinates with the same numbers in
    // another order tend to hash apart.
    seed ^= h(c.y + 0.0) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    seed ^= h(c.z + 0.0) + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
    return seed;
}
