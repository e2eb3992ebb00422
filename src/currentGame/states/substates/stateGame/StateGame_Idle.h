#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"

namespace currentGame::states::substates::stateGame {

// Between two units' actions: nothing selected. A computer member's director is told it may go
// on; a human whose units are all done is told so.
class StateGame_Idle : public StateGame_Base {
public:
    static constexpr const char* NO_MORE_MOVES = "No more moves";

    using StateGame_Base::StateGame_Base;

    void init() override;
    bool canEndTurn() const override { return true; }
    const char* name() const override { return "StateGame_Idle"; }

protected:
    void onClickOverOtherUnit(Unit* unit) override;
};

} // namespace currentGame::states::substates::stateGame
