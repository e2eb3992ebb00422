#pragma once

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::ai::tactic::behaviours::attack {

// The target scores of an attack: the attacker u and a target t, or none for not attacking.
class AttackStrategies {
public:
    using Unit = mapElements::units::Unit;

    // 1 when t is what u's own objective, or an open objective of u's member, wants destroyed; only
    // for a unit that has an objective of its own.
    static double isDestroyableObjective(const Unit& u, const Unit* t);
    // 1 − the defence factor of t's cell.
    static double uncoveredByTerrain(const Unit& u, const Unit* t);
    // 1, 0.7 or 0.5 when t's kind is very weak or weak against u's, or u's is strong against t's.
    static double weakerAgainstMe(const Unit& u, const Unit* t);
    // The more hurt, the better: 1 − health / 10 + 0.1.
    static double mostInjured(const Unit& u, const Unit* t);
    // 0 when t can strike u back from where it stands (t's stored attack range); not attacking is safe.
    static double safeAttack(const Unit& u, const Unit* t);
};

} // namespace currentGame::ai::tactic::behaviours::attack
