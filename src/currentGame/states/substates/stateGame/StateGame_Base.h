#pragma once

#include "currentGame/states/substates/stateGame/IStateGameSubState.h"

#include <vector>

namespace currentGame::factions {
class FactionMember;
}
namespace currentGame::map {
class HexagonalGridGroup;
class LevelMap;
} // namespace currentGame::map
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::states {
class StateGame;
}

namespace currentGame::states::substates::stateGame {

// What every battle sub-state does unless it says otherwise: taps split into the three hooks, the
// next-unit cycling, the explore panel toggle and the entry into deploy mode; no End Turn.
// Timers a sub-state starts belong to the battle screen and capture the screen, never the
// sub-state, which may be gone when they fire.
class StateGame_Base : public IStateGameSubState {
public:
    using Unit = mapElements::units::Unit;
    using Member = factions::FactionMember;

    explicit StateGame_Base(StateGame* state);

    void update() override {}
    void pushSubState(SubStatePtr subState) override;
    void processOverOnCenter(graph::Center*) override {}
    void processClickOnNextUnit() override;
    void processClickOnExploreMode() override;
    void processClickOnDeployMode() override;
    void processClickOnCenter(graph::Center* cell) override;
    SubStatePtr popSubState() override;
    void init() override {}
    void destroy() override {}
    bool canEndTurn() const override { return false; }

    Unit* get__selectedUnit() const;
    void set__selectedUnit(Unit* unit);

    // Selects the unit, then its move selection when it can still move, else its attack selection
    // when it can attack; otherwise the sub-state stays.
    static void selectUnit(StateGame* state, Unit* unit);

protected:
    virtual void onClickOverSelectedUnit() {}
    virtual void onClickOverOtherUnit(Unit*) {}
    virtual void onClickOverEmptyCenter(graph::Center*) {}

    // The member whose turn it is, and whether a computer plays it.
    Member* currentMember() const;
    bool currentIsComputer() const;

    StateGame* _state;
    map::LevelMap* _levelMap;
    map::HexagonalGridGroup* _mapOverlayGroup;
    std::vector<SubStatePtr> _subStateStack;
};

} // namespace currentGame::states::substates::stateGame
