/*
 * Gives the defaults: hex distance as the estimate and free steps, which leave g at 0 unless a
 * subclass overrides getCost.
 */
#include "currentGame/astar/BaseHeuristic.h"

#include "graph/Center.h"

namespace currentGame::astar {

double BaseHeuristic::getDistanceCost(const Center& a, const Center& b) const {
    return map::CubicCoordinate::distanceTo(a.coordinate.cubic, b.coordinate.cubic);
}

double BaseHeuristic::getCost(const Center&, const Center&) const {
    return 0;
}

} // namespace currentGame::astar
