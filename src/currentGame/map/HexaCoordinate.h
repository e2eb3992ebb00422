#pragma once

#include "currentGame/map/CubicCoordinate.h"
#include "platform/display/Geometry.h"

#include <functional>

namespace currentGame::map {

// The coordinate of one cell of a grid whose odd rows are shifted right by half a cell, in offset
// (column, row), axial (q, row) and cube form.
struct HexaCoordinate {
    HexaCoordinate() = default;
    HexaCoordinate(int column, int row);
    // The cell of a cube coordinate (no check that it lies on any map).
    static HexaCoordinate fromCubic(const CubicCoordinate& cubic);

    int column() const { return static_cast<int>(offset.x); }
    int row() const { return static_cast<int>(offset.y); }
    bool operator==(const HexaCoordinate& b) const { return offset == b.offset; }

    // Cube form first: the path search reads only that, and a cell keeps it in a cache line with
    // its other fields that the search reads.
    CubicCoordinate cubic;
    platform::Point offset;
    platform::Point axial;
};

} // namespace currentGame::map

template <> struct std::hash<currentGame::map::HexaCoordinate> {
    std::size_t operator()(const currentGame::map::HexaCoordinate& c) const noexcept {
        return std::hash<currentGame::map::CubicCoordinate>{}(c.cubic);
    }
};
