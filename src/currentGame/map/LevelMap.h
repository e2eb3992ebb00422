#pragma once

#include "currentGame/map/TiledHexagonalMap.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace currentGame::astar {
class BaseHeuristic;
}
namespace currentGame::mapElements {
class MapElementsContainer;
}
namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::map {

// The battle map as the battle sees it: a display container showing the loaded tile map, and the
// facade through which the battle flow and the computer opponents ask for cells, paths and ranges.
// Each query runs its own search; queries share nothing but the cells' search values.
class LevelMap : public platform::Sprite {
public:
    using Center = graph::Center;
    using Cells = std::vector<Center*>;
    using Unit = mapElements::units::Unit;

    // Loads the province's map into the element layer (kept, not owned by the map: the battle
    // screen holds it beside this container). False when the map cannot be used: the reason was
    // traced and is in get_loadError, and the half-built map stays for what it placed.
    bool init(std::shared_ptr<mapElements::MapElementsContainer> elementLayer, const std::string& mapPath,
              const std::string& provinceOwnerId);
    // Null before init.
    TiledHexagonalMap* get_map() const { return _map.get(); }
    const std::string& get_loadError() const;
    const std::shared_ptr<mapElements::MapElementsContainer>& get_mapElementsContainer() const {
        return _mapElementsContainer;
    }

    // Draws the tile map again from its current gids (after deploy zones were shown or hidden).
    void renderMap();
    Center* getCenterForXY(double x, double y) const;

    // Every cell the budget reaches, in the order of expansion, the start twice.
    Cells getRange(Center* start, double budget, const astar::BaseHeuristic& heuristic) const;
    // From the first cell to the second, both included; none for the same cell or no path.
    std::optional<Cells> getPath(Center* from, Center* to, const astar::BaseHeuristic& heuristic) const;
    // The empty cells the unit can move to this turn.
    Cells getMovementRange(const Unit& unit) const;
    // The cells the unit can strike from `from` (its own cell when none): within its maximum attack
    // range and outside its minimum one; occupied cells stay in.
    Cells getAttackRange(const Unit& unit, Center* from = nullptr) const;

    // "centers: ", "edges: " and "corners: " with their counts, to the log.
    void debugStats() const;

private:
    std::unique_ptr<TiledHexagonalMap> _map;
    std::shared_ptr<mapElements::MapElementsContainer> _mapElementsContainer;
};

} // namespace currentGame::map
