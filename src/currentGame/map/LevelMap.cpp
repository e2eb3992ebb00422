/*
 * Connects the battle to the tile map and the path search. After init has loaded the map, cell
 * lookups go to it, while paths and ranges come from a new AStar object per call. The unit queries
 * build on getRange and filter its result by cell content or minimum distance. Before init,
 * lookups give null, an empty error or zero counts.
 */
#include "currentGame/map/LevelMap.h"

#include "currentGame/astar/AStar.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/units/Unit.h"
#include "platform/Trace.h"

#include <cmath>
#include <unordered_set>

namespace currentGame::map {

bool LevelMap::init(std::shared_ptr<mapElements::MapElementsContainer> elementLayer,
                    const std::string& mapPath, const std::string& provinceOwnerId) {
    _mapElementsContainer = std::move(elementLayer);
    _map = std::make_unique<TiledHexagonalMap>(mapPath, _mapElementsContainer.get(), provinceOwnerId);
    if (!_map->loaded()) return false;
    addChild(_map->get_tiledMap());
    return true;
}

void LevelMap::renderMap() {
    if (_map && _map->get_tiledMap()) _map->get_tiledMap()->redraw();
}

const std::string& LevelMap::get_loadError() const {
    // Static, because a reference is returned and must stay valid when there is no map.
    static const std::string none;
    return _map ? _map->get_error() : none;
}

graph::Center* LevelMap::getCenterForXY(double x, double y) const {
    return _map ? _map->getCenterForXY(x, y) : nullptr;
}

LevelMap::Cells LevelMap::getRange(Center* start, double budget,
                                   const astar::BaseHeuristic& heuristic) const {
    astar::AStar search;
    auto range = search.findRange(start, budget, heuristic);
    // An uncompleted search counts as no range, whatever cells it returned.
    return search.completed ? range : Cells{};
}

std::optional<LevelMap::Cells> LevelMap::getPath(Center* from, Center* to,
                                                 const astar::BaseHeuristic& heuristic) const {
    astar::AStar search;
    auto path = search.findPath(from, to, heuristic);
    if (!search.completed) return std::nullopt;
    return path;
}

LevelMap::Cells LevelMap::getMovementRange(const Unit& unit) const {
    Center* start = unit.get_positionNode();
    if (!start) return {};
    Cells out;
    // The range is cut to a whole number, so 3.7 searches with 3. Occupied cells are dropped only
    // from the result; this filter has no influence on the way the search passes them.
    for (Center* cell : getRange(start, std::trunc(unit.get_movementRange()), unit.get_movementHeuristic()))
        if (!cell->content) out.push_back(cell);
    return out;
}

LevelMap::Cells LevelMap::getAttackRange(const Unit& unit, Center* from) const {
    Center* c = from ? from : unit.get_positionNode();
    if (!c) return {};
    const auto& heuristic = unit.get_attackRangeHeuristic();
    const Cells inner = getRange(c, std::trunc(unit.get_attackMinRange()), heuristic);
    // Copied out before the second search. With a cost of 1 per step, a minimum of 1 and a maximum
    // of 3 leave the cells two and three steps away. An empty inner range excludes nothing.
    const std::unordered_set<Center*> tooClose(inner.begin(), inner.end());
    Cells out;
    for (Center* cell : getRange(c, std::trunc(unit.get_attackMaxRange()), heuristic))
        if (!tooClose.contains(cell)) out.push_back(cell);
    return out;
}

void LevelMap::debugStats() const {
    const std::size_t centers = _map ? _map->centers.size() : 0;
    const std::size_t edges = _map ? _map->edges.size() : 0;
    const std::size_t corners = _map ? _map->corners.size() : 0;
    platform::trace("centers: " + std::to_string(centers));
    platform::trace("edges: " + std::to_string(edges));
    platform::trace("corners: " + std::to_string(corners));
}

} // namespace currentGame::map
