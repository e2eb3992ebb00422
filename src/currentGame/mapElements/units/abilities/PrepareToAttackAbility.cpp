#include "currentGame/mapElements/units/abilities/PrepareToAttackAbility.h"

#include "currentGame/mapElements/units/Unit.h"

namespace currentGame::mapElements::units::abilities {

void PrepareToAttackAbility::unitHasMoved() {
    _unit->turnInfo().hasAttacked = true;
    _unit->get_animation().play(UNREADY);
}

void PrepareToAttackAbility::unitHasEndedTurn() {
    // The end of the turn has just shown "inactive".
    if (_unit->get_turnInfo().hasMoved) _unit->get_animation().play(UNREADY);
}

} // namespace currentGame::mapElements::units::abilities
