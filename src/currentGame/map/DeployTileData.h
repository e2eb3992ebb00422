#pragma once

#include "platform/display/Geometry.h"
#include "platform/tilemap/TileMap.h"

#include <cstdint>

namespace currentGame::map {

// One cell's entry in one deploy zone: the Deploy-layer tile of the cell, the gid it shows while
// the zone is shown, and the cell's centre.
struct DeployTileData {
    std::uint32_t gid = 0;
    platform::tilemap::LayerTile* tile = nullptr; // into the map's Deploy layer, which never resizes
    platform::Point point;
};

} // namespace currentGame::map
