#pragma once

#include "currentGame/mapElements/obstacles/ObstacleType.h"
#include "currentGame/mapElements/terrains/TerrainType.h"
#include "graph/Center.h"

#include <array>
#include <cstddef>

namespace currentGame::astar {

// What entering a cell costs when that depends only on the cell's obstacle and terrain kinds and
// on whether an enemy of one unit holds it. A search reads it inline instead of making a call per
// cell, and asks the factions once per owner it meets instead of once per occupied cell.
struct CostTable {
    using Center = graph::Center;
    using Unit = mapElements::units::Unit;
    using TerrainType = mapElements::terrains::TerrainType;
    using ObstacleType = mapElements::obstacles::ObstacleType;

    // One more each for a cell without that kind.
    static constexpr std::size_t TERRAINS = types::enumCount<TerrainType>() + 1;
    static constexpr std::size_t OBSTACLES = types::enumCount<ObstacleType>() + 1;

    // The cost before any surcharge, by obstacle kind and then terrain kind.
    std::array<double, OBSTACLES * TERRAINS> base{};
    // Cells held by an enemy of this unit cost `enemyCost` more; none: no cell does.
    const Unit* enemiesOf = nullptr;
    double enemyCost = 0;

    // `weigh(terrain, obstacle)` gives the cost before the surcharge of a cell with those kinds.
    template <class Weigh> static CostTable of(Weigh&& weigh) {
        CostTable table;
        for (std::size_t o = 0; o < OBSTACLES; ++o)
            for (std::size_t t = 0; t < TERRAINS; ++t)
                table.base[o * TERRAINS + t] =
                    weigh(t < TERRAINS - 1 ? std::optional(static_cast<TerrainType>(t)) : std::nullopt,
                          o < OBSTACLES - 1 ? std::optional(static_cast<ObstacleType>(o)) : std::nullopt);
        return table;
    }

    static std::size_t indexOf(const Center& to) {
        const auto o =
            static_cast<std::size_t>(to.obstacleType.value_or(static_cast<ObstacleType>(OBSTACLES - 1)));
        const auto t =
            static_cast<std::size_t>(to.terrainType.value_or(static_cast<TerrainType>(TERRAINS - 1)));
        return o * TERRAINS + t;
    }

    // `isEnemy(occupant)` tells whether the occupant is an enemy of `enemiesOf`.
    template <class IsEnemy> double costOf(const Center& to, IsEnemy&& isEnemy) const {
        double cost = base[indexOf(to)];
        if (enemiesOf && to.content && isEnemy(to.content)) cost += enemyCost;
        return cost;
    }
};

} // namespace currentGame::astar
