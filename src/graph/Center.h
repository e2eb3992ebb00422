#pragma once

#include "currentGame/map/HexaCoordinate.h"
#include "currentGame/mapElements/obstacles/ObstacleType.h"
#include "currentGame/mapElements/terrains/TerrainType.h"
#include "platform/display/Geometry.h"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::mapElements::buildings {
class Building;
}
namespace currentGame::mapElements::terrains {
class UpperTerrain;
}

namespace graph {

class Corner;
class Edge;

// One cell of the battle map. The map owns its cells; every link here (neighbours, occupant,
// building, search parent) is a plain non-owning pointer into that map's battle.
class Center {
public:
    using TerrainType = currentGame::mapElements::terrains::TerrainType;
    using ObstacleType = currentGame::mapElements::obstacles::ObstacleType;

    int index = 0;         // row × map width + column
    platform::Point point; // centre in map pixels
    currentGame::map::HexaCoordinate coordinate;
    std::optional<TerrainType> terrainType;
    std::optional<ObstacleType> obstacleType;
    // The background and foreground halves drawn over a forest, hill or mountain; empty on plain cells.
    std::vector<currentGame::mapElements::terrains::UpperTerrain*> upperTerrain;
    std::optional<std::string> deployZone;
    currentGame::mapElements::units::Unit* content = nullptr;
    currentGame::mapElements::buildings::Building* building = nullptr;

    // Search values of the last search that met the cell; never cleared between searches.
    double g = 0;
    double f = 0;
    Center* parent = nullptr;

    std::vector<Center*> neighbors;
    std::vector<Edge*> borders;
    std::vector<Corner*> corners;

    // Flags and values of a generated world that nothing on a battle map sets.
    bool water = false;
    bool ocean = false;
    bool coast = false;
    bool border = false;
    double moisture = std::numeric_limits<double>::quiet_NaN();
    double elevation = std::numeric_limits<double>::quiet_NaN();

    bool walkable() const { return !water && !ocean; }
    // "[x, y] " and the terrain's name.
    std::string toString() const;
};

} // namespace graph
