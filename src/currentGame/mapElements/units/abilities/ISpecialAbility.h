#pragma once

#include <string>

namespace currentGame::mapElements::units::abilities {

// A unit's special ability, told of the unit's turn events; `executeAbility` runs at the start of
// its owner's turn, before the unit's own start of turn.
class ISpecialAbility {
public:
    virtual ~ISpecialAbility() = default;
    virtual void unitHasStartedTurn() = 0;
    virtual void unitHasMoved() = 0;
    virtual void unitHasEndedTurn() = 0;
    virtual void unitHasAttacked() = 0;
    virtual std::string toString() const = 0;
    virtual void executeAbility() = 0;
};

} // namespace currentGame::mapElements::units::abilities
