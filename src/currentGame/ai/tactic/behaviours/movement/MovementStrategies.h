#pragma once

namespace graph {
class Center;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::tacticBattle {
class TacticBattleModel;
}

namespace currentGame::ai::tactic::behaviours::movement {

// The cell scores of a unit's move: the unit u, the battle, and a candidate cell c. Distances are
// cube distances; the approximations measure from where u stands, not from c.
class MovementStrategies {
public:
    using Unit = mapElements::units::Unit;
    using Model = tacticBattle::TacticBattleModel;

    // The defence factor of c for u.
    static double bestTerrain(const Unit& u, const Model& model, graph::Center* c);
    // 1 on a building of an enemy of u's member, or of nobody.
    static double capture(const Unit& u, const Model& model, graph::Center* c);
    // 1 on a building that would heal u.
    static double healing(const Unit& u, const Model& model, graph::Center* c);
    // 1 on the target of u's open objective, else how much nearer to it c is than u; 0 without one.
    static double nearestToObjective(const Unit& u, const Model& model, graph::Center* c);
    // The same towards the building nearest to u that u's member does not hold / does hold.
    static double approximateNearestEnemyOrNeutralBuilding(const Unit& u, const Model& model,
                                                           graph::Center* c);
    static double approximateNearestFriendlyBuilding(const Unit& u, const Model& model, graph::Center* c);

    static double distance(const graph::Center& a, const graph::Center& b);
    static bool sameCell(const graph::Center& a, const graph::Center& b);
};

} // namespace currentGame::ai::tactic::behaviours::movement
