#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"

namespace currentGame::states::substates::stateGame {

// The selected unit's attack selection: its reach painted and its targets marked; a tap on a
// target prepares the attack. A unit with nothing to strike ends its turn, and the battle is idle
// at the next frame.
class StateGame_UnitSelectedToAttack : public StateGame_Base {
public:
    using StateGame_Base::StateGame_Base;

    void init() override;
    void update() override;
    void destroy() override;
    void processOverOnCenter(graph::Center* cell) override { _lastOverOnCenter = cell; }
    bool canEndTurn() const override { return true; }
    const char* name() const override { return "StateGame_UnitSelectedToAttack"; }

    bool get_gotoIdleInNextUpdate() const { return _gotoIdleInNextUpdate; }

protected:
    void onClickOverSelectedUnit() override;
    void onClickOverOtherUnit(Unit* unit) override;

private:
    bool _gotoIdleInNextUpdate = false;
    graph::Center* _lastOverOnCenter = nullptr;
};

} // namespace currentGame::states::substates::stateGame
