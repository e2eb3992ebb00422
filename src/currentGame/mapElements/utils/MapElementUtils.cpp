/*
 * Translates between map file names, kinds and the names shown to the player. Reading is strict
 * and throws for an unknown name, while display is lenient and gives empty text for an absent
 * kind. The public methods only pick the kind and table for two shared templates, and the single
 * instance holds no data, so calls don't affect each other.
 */
#include "currentGame/mapElements/utils/MapElementUtils.h"

#include <array>

namespace currentGame::mapElements::utils {

namespace {

using buildings::attributes::BuildingType;
using obstacles::ObstacleType;
using terrains::TerrainType;

// Display names in index order of each kind.
constexpr std::array<const char*, types::enumCount<TerrainType>()> TERRAIN_NAMES = {
    "", "Snow", "Tundra", "Desert", "Forest", "Grassland", "Mountain", "Hill", "Beach", "Sea"};
// Names must follow the enumerators' order, and none may be left out: a short list still compiles
// but fills the rest with null, from which no std::string can be made.
constexpr std::array<const char*, types::enumCount<ObstacleType>()> OBSTACLE_NAMES = {"Road", "Highway",
                                                                                      "River", "Bridge"};
constexpr std::array<const char*, types::enumCount<BuildingType>()> BUILDING_NAMES = {
    "City", "Factory", "Airport", "Naval Base"};

// The second argument only starts the error text: an unmatched "XYZ" with "Terrain" throws
// "Terrain id not found XYZ".
template <class E> E toKind(std::string_view text, const char* what) {
    if (auto kind = types::enumFromName<E>(text)) return *kind;
    throw UnknownKindError(std::string(what) + " id not found " + std::string(text));
}

template <class E, std::size_t N>
std::string displayName(std::optional<E> kind, const std::array<const char*, N>& names) {
    return kind ? names[static_cast<std::size_t>(*kind)] : "";
}

} // namespace

// Built on the first call and shared from then on; the language makes that initialisation run once
// even with several threads.
const MapElementUtils& MapElementUtils::get_instance() {
    static const MapElementUtils instance;
    return instance;
}

TerrainType MapElementUtils::terrainIdToEnum(std::string_view text) const {
    return toKind<TerrainType>(text, "Terrain");
}

ObstacleType MapElementUtils::obstacleIdToEnum(std::string_view text) const {
    return toKind<ObstacleType>(text, "Obstacle");
}

BuildingType MapElementUtils::buildingIdToEnum(std::string_view text) const {
    return toKind<BuildingType>(text, "Building");
}

std::string MapElementUtils::translateTerrain(std::optional<TerrainType> kind) const {
    return displayName(kind, TERRAIN_NAMES);
}

std::string MapElementUtils::translateObstacle(std::optional<ObstacleType> kind) const {
    return displayName(kind, OBSTACLE_NAMES);
}

std::string MapElementUtils::translateBuilding(std::optional<BuildingType> kind) const {
    return displayName(kind, BUILDING_NAMES);
}

} // namespace currentGame::mapElements::utils
