#pragma once

#include "currentGame/mapElements/units/abilities/ISpecialAbility.h"

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::abilities {

// A unit that moved needs the rest of the turn to aim: it may not attack after a move and shows
// "inactive_unready" until its next turn starts.
class PrepareToAttackAbility : public ISpecialAbility {
public:
    static constexpr const char* NAME = "PrepareToAttack";
    static constexpr const char* UNREADY = "inactive_unready";

    explicit PrepareToAttackAbility(Unit& unit) : _unit(&unit) {}

    void unitHasStartedTurn() override {}
    void unitHasMoved() override;
    void unitHasEndedTurn() override;
    void unitHasAttacked() override {}
    std::string toString() const override { return "If moved, needs one turn to aim"; }
    void executeAbility() override {}

private:
    Unit* _unit;
};

} // namespace currentGame::mapElements::units::abilities
