#include "currentGame/map/HexaCoordinate.h"

#include <cmath>

namespace currentGame::map {

HexaCoordinate::HexaCoordinate(int column, int row) {
    // Rows are never negative on a map, so this is a whole number; & keeps it so for negative rows too.
    const int q = column - (row - (row & 1)) / 2;
    offset = {static_cast<double>(column), static_cast<double>(row)};
    axial = {static_cast<double>(q), static_cast<double>(row)};
    cubic = {static_cast<double>(q), static_cast<double>(-q - row), static_cast<double>(row)};
}

HexaCoordinate HexaCoordinate::fromCubic(const CubicCoordinate& cubic) {
    const int row = static_cast<int>(std::lround(cubic.z));
    const int q = static_cast<int>(std::lround(cubic.x));
    return HexaCoordinate(q + (row - (row & 1)) / 2, row);
}

} // namespace currentGame::map
