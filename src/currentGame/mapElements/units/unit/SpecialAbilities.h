#pragma once

#include "currentGame/mapElements/units/abilities/ISpecialAbility.h"
#include "zentho/config/RowMap.h"

#include <memory>
#include <string>
#include <vector>

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::unit {

// A unit's abilities, made from the "ABILITIES" cell ("CaptureCity;PrepareToAttack") in the cell's
// order, and the turn events passed on to each of them in that order.
class SpecialAbilities {
public:
    // Throws config::CellError when a piece of the cell names no ability.
    SpecialAbilities(const zentho::config::RowMap& row, Unit& unit);

    bool canCaptureBuildings() const { return _canCaptureBuildings; }
    const std::vector<std::unique_ptr<abilities::ISpecialAbility>>& get_abilities() const {
        return _abilities;
    }
    std::vector<std::string> descriptions() const;

    void unitHasStartedTurn() { forEach(&abilities::ISpecialAbility::unitHasStartedTurn); }
    void unitHasMoved() { forEach(&abilities::ISpecialAbility::unitHasMoved); }
    void unitHasEndedTurn() { forEach(&abilities::ISpecialAbility::unitHasEndedTurn); }
    void unitHasAttacked() { forEach(&abilities::ISpecialAbility::unitHasAttacked); }
    void execute() { forEach(&abilities::ISpecialAbility::executeAbility); }

private:
    void forEach(void (abilities::ISpecialAbility::*hook)());

    std::vector<std::unique_ptr<abilities::ISpecialAbility>> _abilities;
    bool _canCaptureBuildings = false;
};

} // namespace currentGame::mapElements::units::unit
