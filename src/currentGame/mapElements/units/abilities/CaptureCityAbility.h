#pragma once

#include "currentGame/mapElements/units/abilities/ISpecialAbility.h"

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::abilities {

// Takes the building under the unit for the unit's member at the start of that member's turn,
// with the building's deploy points the first time the member takes it.
class CaptureCityAbility : public ISpecialAbility {
public:
    static constexpr const char* NAME = "CaptureCity";

    explicit CaptureCityAbility(Unit& unit) : _unit(&unit) {}

    void unitHasStartedTurn() override {}
    void unitHasMoved() override {}
    void unitHasEndedTurn() override {}
    void unitHasAttacked() override {}
    std::string toString() const override { return "Can capture buildings"; }
    void executeAbility() override;

private:
    Unit* _unit;
};

} // namespace currentGame::mapElements::units::abilities
