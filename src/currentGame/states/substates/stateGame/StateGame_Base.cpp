/*
 * Supplies the default input handling of the battle sub-states. A tap is sorted by the cell's
 * content into one of three hooks, and the next-unit button is turned into a tap on the unit it
 * finds. The selected unit and the explore panel's flag are kept by the battle screen, so they
 * outlast a change of sub-state. The stack belongs to the single sub-state and remembers where to
 * return to.
 */
#include "currentGame/states/substates/stateGame/StateGame_Base.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/map/PanController.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_DeployMode.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToAttack.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToMove.h"
#include "currentGame/ui/events/GameUIPanelVisibilityEvent.h"
#include "graph/Center.h"

#include <algorithm>

namespace currentGame::states::substates::stateGame {

StateGame_Base::StateGame_Base(StateGame* state)
    : _state(state), _levelMap(state->get_levelMap()), _mapOverlayGroup(state->get_mapOverlayGroup()) {}

StateGame_Base::Unit* StateGame_Base::get__selectedUnit() const {
    return _state->get__selectedUnit();
}

void StateGame_Base::set__selectedUnit(Unit* unit) {
    _state->set__selectedUnit(unit);
}

StateGame_Base::Member* StateGame_Base::currentMember() const {
    return _state->currentMember();
}

bool StateGame_Base::currentIsComputer() const {
    return _state->currentIsComputer();
}

// Stores the sub-state without starting it; the shared pointer keeps it alive until it is popped.
void StateGame_Base::pushSubState(SubStatePtr subState) {
    _subStateStack.push_back(std::move(subState));
}

SubStatePtr StateGame_Base::popSubState() {
    // Null tells the caller that there is nothing to return to; deploy mode then falls back to a
    // new idle sub-state.
    if (_subStateStack.empty()) return nullptr;
    auto last = std::move(_subStateStack.back());
    _subStateStack.pop_back();
    return last;
}

void StateGame_Base::processClickOnCenter(graph::Center* cell) {
    if (!cell) return;
    Unit* selected = get__selectedUnit();
    // The content is tested first because an empty cell and an empty selection are both null and
    // would otherwise match.
    if (cell->content && cell->content == selected)
        onClickOverSelectedUnit();
    else if (cell->content)
        onClickOverOtherUnit(cell->content);
    else
        onClickOverEmptyCenter(cell);
}

// Searches one full round, starting after the selected unit. With 4 units and the one at index 2
// selected, the order is 3, 0, 1, 2; with no selection it is 0, 1, 2, 3.
void StateGame_Base::processClickOnNextUnit() {
    Member* member = currentMember();
    if (!member || !member->tacticalInfo) return;
    const auto units = member->tacticalInfo->get_units();
    if (units.empty()) return;
    const int count = static_cast<int>(units.size());
    int start = 0;
    if (Unit* selected = get__selectedUnit()) {
        auto it = std::find(units.begin(), units.end(), selected);
        start = it == units.end() ? 0 : (static_cast<int>(it - units.begin()) + 1) % count;
    }
    Unit* found = nullptr;
    for (int step = 0; step < count && !found; ++step) {
        Unit* candidate = units[static_cast<std::size_t>((start + step) % count)];
        if (candidate->canBeSelected()) found = candidate;
    }
    // The selected unit comes last in the round, so finding it means no other can be selected;
    // tapping it would run the hook for the selected unit instead.
    if (!found || found == get__selectedUnit()) return;
    graph::Center* cell = found->get_positionNode();
    StateGame* state = _state; // the click may replace this sub-state
    state->processClickOnCenter(cell);
    if (cell && state->get_panController()) state->get_panController()->goTo(cell->point);
}

void StateGame_Base::processClickOnExploreMode() {
    const bool visible = !_state->get_explorePanelVisible();
    _state->set_explorePanelVisible(visible);
    ui::events::GameUIPanelVisibilityEvent event(visible, ui::UIComponent::EXPLORE_PANEL,
                                                 ui::UIHideDirection::LEFT, 1, 0.7, false);
    events::MainEventDispatcher::get_instance().dispatchEvent(event);
}

void StateGame_Base::processClickOnDeployMode() {
    auto deployMode = std::make_shared<StateGame_DeployMode>(_state);
    // The new sub-state holds this one on its own stack before the screen switches, so this one
    // survives the change. shared_from_this needs this object to be owned by a shared pointer
    // already.
    deployMode->pushSubState(shared_from_this());
    _state->setSubState(deployMode);
}

// The selection is set before the sub-state changes, so the new one finds its unit. A unit that
// can both move and attack gets the move selection; null just clears the selection.
void StateGame_Base::selectUnit(StateGame* state, Unit* unit) {
    state->set__selectedUnit(unit);
    if (!unit) return;
    if (unit->canBeMoved())
        state->setSubState(std::make_shared<StateGame_UnitSelectedToMove>(state));
    else if (unit->canAttack())
        state->setSubState(std::make_shared<StateGame_UnitSelectedToAttack>(state));
}

} // namespace currentGame::states::substates::stateGame
