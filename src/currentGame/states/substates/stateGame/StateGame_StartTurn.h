#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"

namespace currentGame::states::substates::stateGame {

// The start of a member's turn. A computer member's director is told to play (touches off); a
// human gets the touches and, on the first turn, a camera tour of its objectives and, without
// units, of its deploy zones into deploy mode; on later turns its first unit is selected.
class StateGame_StartTurn : public StateGame_Base {
public:
    static constexpr double ACTION_DELAY = 0.7;

    using StateGame_Base::StateGame_Base;

    void init() override;
    bool canEndTurn() const override { return true; }
    const char* name() const override { return "StateGame_StartTurn"; }

protected:
    void onClickOverOtherUnit(Unit* unit) override;

private:
    void startComputerTurn(Member& member);
    void firstTurnTour(Member& member);
};

} // namespace currentGame::states::substates::stateGame
