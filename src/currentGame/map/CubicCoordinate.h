#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <string>

namespace currentGame::map {

// A cell position or a direction in cube form: x is the axial column, z the row, x + y + z = 0.
struct CubicCoordinate {
    double x = 0;
    double y = 0;
    double z = 0;

    CubicCoordinate add(const CubicCoordinate& b) const { return {x + b.x, y + b.y, z + b.z}; }
    CubicCoordinate subtract(const CubicCoordinate& b) const { return {x - b.x, y - b.y, z - b.z}; }
    bool equals(const CubicCoordinate& b) const { return x == b.x && y == b.y && z == b.z; }
    // 60° clockwise on screen (screen y grows downwards).
    CubicCoordinate rotateRight() const { return {-z, -x, -y}; }
    CubicCoordinate rotateLeft() const { return {-y, -z, -x}; }
    // Hex steps between two cells. Inline: the path search asks it for every cell it meets.
    static double distanceTo(const CubicCoordinate& a, const CubicCoordinate& b) {
        return (std::abs(a.x - b.x) + std::abs(a.y - b.y) + std::abs(a.z - b.z)) / 2;
    }
    std::string toString() const;

    CubicCoordinate operator+(const CubicCoordinate& b) const { return add(b); }
    CubicCoordinate operator-(const CubicCoordinate& b) const { return subtract(b); }
    bool operator==(const CubicCoordinate& b) const { return equals(b); }

    // The six unit directions clockwise from east: east, south-east, south-west, west, north-west,
    // north-east; each is rotateRight of the one before.
    static const std::array<CubicCoordinate, 6> DIRECTIONS;
};

} // namespace currentGame::map

template <> struct std::hash<currentGame::map::CubicCoordinate> {
    std::size_t operator()(const currentGame::map::CubicCoordinate& c) const noexcept;
};
