#pragma once

#include "currentGame/states/substates/stateGame/StateGame_Base.h"

#include <memory>
#include <vector>

namespace currentGame::sfx {
class PathArrow;
}

namespace currentGame::states::substates::stateGame {

// The selected unit's move selection: its movement range, repainted every frame, with the attack
// reach from the hovered cell and path arrows to it. A tap on a reachable cell walks there, a tap
// on the unit itself opens its attack selection.
class StateGame_UnitSelectedToMove : public StateGame_Base {
public:
    using StateGame_Base::StateGame_Base;

    void init() override;
    void update() override;
    void destroy() override;
    void processOverOnCenter(graph::Center* cell) override;
    bool canEndTurn() const override { return true; }
    const char* name() const override { return "StateGame_UnitSelectedToMove"; }

    void removeCurrentArrowPath();
    void createArrowPath(const std::vector<graph::Center*>& path);
    // True when the cell holds an enemy of the selected unit's owner.
    bool highlightEnemies(graph::Center* cell) const;

    const std::vector<graph::Center*>& get_range() const { return _range; }
    graph::Center* get_lastOverOnCenter() const { return _lastOverOnCenter; }
    const std::vector<std::shared_ptr<sfx::PathArrow>>& get_arrowPath() const { return _arrowPath; }

protected:
    void onClickOverSelectedUnit() override;
    void onClickOverOtherUnit(Unit* unit) override;
    void onClickOverEmptyCenter(graph::Center* cell) override;

private:
    std::vector<graph::Center*> _range;
    graph::Center* _lastOverOnCenter = nullptr;
    // The attack reach from the hovered cell, found once per hovered cell.
    std::vector<graph::Center*> _hoverReach;
    std::vector<std::shared_ptr<sfx::PathArrow>> _arrowPath;
};

} // namespace currentGame::states::substates::stateGame
