/*
 * Turns a unit's health and the ground it stands on into its defence power. Optional kinds index
 * small factor tables, the factors of one cell are summed, and the sum is added to a twentieth of
 * the health before the defence value against the attacker's type multiplies it.
 */
#include "currentGame/mapElements/units/combat/defense/DefenseHeuristic.h"

#include "currentGame/mapElements/buildings/Building.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

#include <array>

namespace currentGame::mapElements::units::combat::defense {

namespace {
// By kind index. BEACH and SEA have no entry of their own and count 0.
constexpr std::array<double, 10> kTerrainFactors{0, 0, 0, 0, 0.25, 0, 0.5, 0.25, 0, 0};
constexpr std::array<double, 4> kObstacleFactors{0, 0, -0.25, -0.25};
constexpr std::array<double, 4> kBuildingFactors{0.25, 0.25, 0, 0};

// The table needs exactly one entry per enumerator, or the build stops here; an enumerator added
// without its factor can't read past the end.
template <class E, std::size_t N> double factorOf(const std::array<double, N>& table, std::optional<E> kind) {
    static_assert(N == types::enumCount<E>());
    return kind ? table[static_cast<std::size_t>(*kind)] : 0;
}
} // namespace

double DefenseHeuristic::terrainFactor(std::optional<terrains::TerrainType> terrain) {
    return factorOf(kTerrainFactors, terrain);
}

double DefenseHeuristic::obstacleFactor(std::optional<obstacles::ObstacleType> obstacle) {
    return factorOf(kObstacleFactors, obstacle);
}

double DefenseHeuristic::buildingFactor(std::optional<buildings::attributes::BuildingType> building) {
    return factorOf(kBuildingFactors, building);
}

double DefenseHeuristic::getDefenseFactor(const graph::Center* cell) const {
    if (!cell) return 0;
    std::optional<buildings::attributes::BuildingType> building;
    if (cell->building) building = cell->building->type;
    return terrainFactor(cell->terrainType) + obstacleFactor(cell->obstacleType) + buildingFactor(building);
}

// At health 10 on a mountain without obstacle or building: 0.05 × 10 + 0.5 = 1, so the power
// equals the defence value.
double DefenseHeuristic::getDefensePower(const Unit& attacker) const {
    return _unit->getDefenseAgainstUnitType(attacker.unitType) *
           (0.05 * _unit->get_health() + getDefenseFactor(_unit->get_positionNode()));
}

} // namespace currentGame::mapElements::units::combat::defense
