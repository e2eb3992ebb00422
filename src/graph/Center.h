#pragma once

#include "currentGame/map/HexaCoordinate.h"
#include "currentGame/mapElements/obstacles/ObstacleType.h"
#include "currentGame/mapElements/terrains/TerrainType.h"
#include "platform/display/Geometry.h"

#include <cstdint>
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
class alignas(64) Center {
public:
    using TerrainType = currentGame::mapElements::terrains::TerrainType;
    using ObstacleType = currentGame::mapElements::obstacles::ObstacleType;

    // Laid out for the path search. The first 64 bytes hold all it reads and writes of a cell it
    // meets again; the next 64 all it reads of a cell met for the first time or whose links it
    // follows, the cube coordinate last.
    //
    // Search values of the last search that met the cell; never cleared between searches.
    double g = 0;
    double f = 0;
    Center* parent = nullptr;
    // The path search's own bookkeeping: which search last met the cell and what it knows of it.
    struct SearchMark {
        std::uint64_t search = 0;
        double cost = 0;         // of entering the cell
        double estimate = 0;     // distance estimate
        std::uint32_t entry = 0; // its latest entry in the open list
        std::uint16_t lists = 0; // open, closed, not walkable (not a char type, which may alias anything)
    } searchMark;

    std::optional<TerrainType> terrainType;
    std::optional<ObstacleType> obstacleType;
    // Flags of a generated world that nothing on a battle map sets.
    bool water = false;
    bool ocean = false;
    bool coast = false;
    bool border = false;
    currentGame::mapElements::units::Unit* content = nullptr;
    std::vector<Center*> neighbors;
    currentGame::map::HexaCoordinate coordinate;

    int index = 0;         // row × map width + column
    platform::Point point; // centre in map pixels
    // The background and foreground halves drawn over a forest, hill or mountain; empty on plain cells.
    std::vector<currentGame::mapElements::terrains::UpperTerrain*> upperTerrain;
    std::optional<std::string> deployZone;
    currentGame::mapElements::buildings::Building* building = nullptr;
    std::vector<Edge*> borders;
    std::vector<Corner*> corners;
    double moisture = std::numeric_limits<double>::quiet_NaN(); // unset, like the flags
    double elevation = std::numeric_limits<double>::quiet_NaN();

    bool walkable() const { return !water && !ocean; }
    // "[x, y] " and the terrain's name.
    std::string toString() const;
};

} // namespace graph
