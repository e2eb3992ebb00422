#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"
#include "platform/EventDispatcher.h"

namespace currentGame::mapElements::units::events {
class UnitEvent;
}

namespace currentGame::states::substates::stateGame {

// Deploy mode: the member's deploy zones are shown, a tap on a free cell of one opens the deploy
// dialog, a tap on a unit deployed this turn in a zone of an owned province takes it back. The
// deploy button leaves it for the sub-state it was entered from, as that one was left.
class StateGame_DeployMode : public StateGame_Base {
public:
    using StateGame_Base::StateGame_Base;

    void init() override;
    void destroy() override;
    void processClickOnNextUnit() override {}
    void processClickOnDeployMode() override;
    const char* name() const override { return "StateGame_DeployMode"; }

    Member* get_factionMember() const { return _factionMember; }

protected:
    void onClickOverSelectedUnit() override {}
    void onClickOverOtherUnit(Unit* unit) override;
    void onClickOverEmptyCenter(graph::Center* cell) override;

private:
    void onDeployUnit(mapElements::units::events::UnitEvent& event);
    void showZones(bool visible);

    Member* _factionMember = nullptr;
    platform::Subscriptions _listeners;
    bool _destroyed = false;
};

} // namespace currentGame::states::substates::stateGame
