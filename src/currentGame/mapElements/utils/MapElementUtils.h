#pragma once

#include "currentGame/mapElements/buildings/attributes/BuildingType.h"
#include "currentGame/mapElements/obstacles/ObstacleType.h"
#include "currentGame/mapElements/terrains/TerrainType.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace currentGame::mapElements::utils {

// A kind name of a tile set or map object that names no kind; the text says which.
class UnknownKindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Converts the kind names written in the map files (exact upper-case enumerator names) to kinds,
// and kinds to the names shown to the player.
class MapElementUtils {
public:
    static const MapElementUtils& get_instance();

    // Throw UnknownKindError("Terrain id not found " + text) and likewise for the others.
    terrains::TerrainType terrainIdToEnum(std::string_view text) const;
    obstacles::ObstacleType obstacleIdToEnum(std::string_view text) const;
    buildings::attributes::BuildingType buildingIdToEnum(std::string_view text) const;

    // "" for no kind, and for LIMBO.
    std::string translateTerrain(std::optional<terrains::TerrainType> kind) const;
    std::string translateObstacle(std::optional<obstacles::ObstacleType> kind) const;
    std::string translateBuilding(std::optional<buildings::attributes::BuildingType> kind) const;

private:
    MapElementUtils() = default;
};

} // namespace currentGame::mapElements::utils
