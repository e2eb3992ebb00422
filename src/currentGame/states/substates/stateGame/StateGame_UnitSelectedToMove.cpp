/*
 * Lets the selected unit pick a destination. init() computes the movement range once,
 * processOverOnCenter() derives the attack reach and the arrows for the hovered cell, and update()
 * only paints what these two stored. A click on a reachable cell puts the path into StateGame and
 * enters StateGame_UnitMoving; a click on the unit itself leads towards the attack selection.
 */
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToMove.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/sfx/PathArrow.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitMoving.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToAttack.h"
#include "graph/Center.h"

namespace currentGame::states::substates::stateGame {

using map::StylePreset;

void StateGame_UnitSelectedToMove::init() {
    if (_mapOverlayGroup) _mapOverlayGroup->clear();
    Unit* unit = get__selectedUnit();
    if (!unit) return;
    // Kept for the life of this sub-state, as update() paints it each frame without searching the
    // map again.
    _range = _levelMap->getMovementRange(*unit);
    unit->startMovement(_range);
}

void StateGame_UnitSelectedToMove::update() {
    Unit* unit = get__selectedUnit();
    if (!unit || !_mapOverlayGroup) return;
    _mapOverlayGroup->clear();
    _mapOverlayGroup->paintCenters(_range, StylePreset::STYLE_MOVEMENT_RANGE);
    // Null while the pointer is on no usable cell; then just the range and the unit's own cell are
    // painted.
    if (_lastOverOnCenter)
        _mapOverlayGroup->paintBorders(_hoverReach, _lastOverOnCenter, StylePreset::STYLE_RED_BORDER_2,
                                       StylePreset::STYLE_RED_BORDERLESS,
                                       [this](graph::Center* cell) { return highlightEnemies(cell); });
    if (auto* cell = unit->get_positionNode())
        _mapOverlayGroup->paintHexagon(cell, StylePreset::STYLE_SELECTED_UNIT);
}

bool StateGame_UnitSelectedToMove::highlightEnemies(graph::Center* cell) const {
    const Unit* unit = get__selectedUnit();
    if (!unit || !cell || !cell->content) return false;
    return factions::FactionsManager::get_instance().areEnemies(unit->get_owner().value_or(""),
                                                                cell->content->get_owner().value_or(""));
}

void StateGame_UnitSelectedToMove::processOverOnCenter(graph::Center* cell) {
    // Staying on the same cell keeps the stored reach and arrows. A null cell goes on, so that
    // leaving the map clears them.
    if (cell && cell == _lastOverOnCenter) return;
    removeCurrentArrowPath();
    Unit* unit = get__selectedUnit();
    graph::Center* own = unit ? unit->get_positionNode() : nullptr;
    // The unit's own cell is accepted too: it shows the reach from standing still, though it needs
    // no arrows.
    if (!unit || !cell || !(unit->canMoveTo(cell) || cell == own)) {
        _lastOverOnCenter = nullptr;
        _hoverReach.clear();
        return;
    }
    _lastOverOnCenter = cell;
    _hoverReach = _levelMap->getAttackRange(*unit, cell);
    if (cell == own) return;
    if (auto path = _levelMap->getPath(own, cell, unit->get_movementHeuristic())) createArrowPath(*path);
}

// Appends to _arrowPath and then adds everything in it to the layer, so removeCurrentArrowPath()
// has to run first, as it does in processOverOnCenter().
void StateGame_UnitSelectedToMove::createArrowPath(const std::vector<graph::Center*>& path) {
    auto* layer = _state->get_unitOverlay();
    if (path.empty() || !layer) return;
    // Each arrow sits on the cell before path[i] and points to it. Four cells give arrows on the
    // second and third and an end mark on the fourth; one or two cells give only the end mark.
    for (std::size_t i = 2; i < path.size(); ++i) {
        auto arrow = std::make_shared<sfx::PathArrow>();
        arrow->setPosition(path[i - 1]->point.x, path[i - 1]->point.y);
        arrow->aimTo(*path[i - 1], *path[i]);
        _arrowPath.push_back(arrow);
    }
    auto end = std::make_shared<sfx::PathArrow>();
    end->setPosition(path.back()->point.x, path.back()->point.y);
    end->endPoint();
    _arrowPath.push_back(end);
    for (const auto& arrow : _arrowPath)
        layer->addChild(arrow);
}

void StateGame_UnitSelectedToMove::removeCurrentArrowPath() {
    // The list is emptied before the arrows are taken down, so the member never holds a destroyed
    // arrow. A moved-from vector has no guaranteed content, hence the clear().
    auto arrows = std::move(_arrowPath);
    _arrowPath.clear();
    for (const auto& arrow : arrows) {
        arrow->removeFromParent();
        arrow->destroy();
    }
}

void StateGame_UnitSelectedToMove::onClickOverEmptyCenter(graph::Center* cell) {
    Unit* unit = get__selectedUnit();
    if (!unit || !unit->canMoveTo(cell)) return;
    // The path is searched anew instead of taken from the hover, so a click works without a
    // pointer having been over the cell first.
    auto path = _levelMap->getPath(unit->get_positionNode(), cell, unit->get_movementHeuristic());
    if (!path || path->empty()) return;
    // Must be stored before the change, because StateGame_UnitMoving::init() reads it and goes
    // idle if it is empty.
    _state->movingPath() = std::move(*path);
    _state->setSubState(std::make_shared<StateGame_UnitMoving>(_state));
}

void StateGame_UnitSelectedToMove::onClickOverSelectedUnit() {
    Unit* unit = get__selectedUnit();
    if (!unit) return;
    unit->startAttack(_levelMap->getAttackRange(*unit));
    // A human's unit without a target stays in the move selection. A computer's unit goes on
    // regardless, and the attack sub-state then ends its turn if it cannot attack.
    if (unit->canAttack() || currentIsComputer())
        _state->setSubState(std::make_shared<StateGame_UnitSelectedToAttack>(_state));
}

void StateGame_UnitSelectedToMove::onClickOverOtherUnit(Unit* unit) {
    if (unit && unit->canBeSelected()) selectUnit(_state, unit);
}

// The arrows hang in the unit layer, which clearing the map overlay does not touch, so they have
// to be removed here.
void StateGame_UnitSelectedToMove::destroy() {
    removeCurrentArrowPath();
}

} // namespace currentGame::states::substates::stateGame
