/*
 * Turns the path stored in StateGame into way-points and runs one tween of a progress number from
 * 0 to 1, which pointAlong() maps to the unit's position. The tween's completion hands the unit
 * its final cell and opens StateGame_UnitSelectedToAttack. Meanwhile update() keeps the unit layer
 * sorted.
 */
#include "currentGame/states/substates/stateGame/StateGame_UnitMoving.h"

#include "currentGame/map/HexagonalGridGroup.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/settings/Settings.h"
#include "currentGame/states/StateGame.h"
#include "currentGame/states/substates/stateGame/StateGame_Idle.h"
#include "currentGame/states/substates/stateGame/StateGame_UnitSelectedToAttack.h"
#include "graph/Center.h"
#include "platform/tween/Tweener.h"

#include <algorithm>
#include <cmath>

namespace currentGame::states::substates::stateGame {

platform::Point StateGame_UnitMoving::pointAlong(const std::vector<platform::Point>& wayPoints, double p) {
    if (wayPoints.empty()) return {};
    if (wayPoints.size() == 1) return wayPoints.front();
    const double legs = static_cast<double>(wayPoints.size() - 1);
    // With three way-points and p = 0.75 there are two legs, so at is 1.5: leg 1, half-way along
    // it.
    const double at = std::clamp(p, 0.0, 1.0) * legs;
    // At p = 1 the floor equals the number of legs, one past the last leg. The cap keeps leg + 1
    // inside the vector, and local becomes 1, which gives the last way-point exactly.
    const auto leg = std::min(static_cast<std::size_t>(std::floor(at)), wayPoints.size() - 2);
    const double local = at - static_cast<double>(leg);
    const auto& a = wayPoints[leg];
    const auto& b = wayPoints[leg + 1];
    return {a.x + (b.x - a.x) * local, a.y + (b.y - a.y) * local};
}

void StateGame_UnitMoving::init() {
    StateGame* state = _state;
    Unit* unit = get__selectedUnit();
    const auto& path = state->movingPath();
    if (!unit || path.empty()) {
        state->setSubState(std::make_shared<StateGame_Idle>(state));
        return;
    }
    unit->proceedMovement();
    if (_mapOverlayGroup) _mapOverlayGroup->clear();
    auto wayPoints = std::make_shared<std::vector<platform::Point>>();
    // The walk starts from where the unit stands, so there is one way-point more than path cells,
    // and as many legs as the path.size() that the duration is multiplied by.
    wayPoints->push_back({unit->x(), unit->y()});
    for (const auto* cell : path)
        wayPoints->push_back(cell->point);
    // The start cell is looked up from the unit's position, so it must be emptied before the tween
    // moves the unit.
    if (auto* start = _levelMap->getCenterForXY(unit->x(), unit->y())) start->content = nullptr;
    const double duration = StateGame::battleSettings().getMovementTimePerNode(currentIsComputer()) *
                            static_cast<double>(path.size());

    const auto held = std::static_pointer_cast<Unit>(unit->shared_from_this());
    std::weak_ptr<Unit> walker = held;
    // The tween drives this shared number instead of x and y, so a single easing covers all legs.
    // The callbacks outlive init(), hence the shared progress and way-points and the weak pointer
    // to the unit.
    auto progress = std::make_shared<double>(0);
    platform::TweenChannel along{"motionPath", [progress] { return *progress; },
                                 [progress, walker, wayPoints](double p) {
                                     *progress = p;
                                     if (auto u = walker.lock()) {
                                         const auto at = pointAlong(*wayPoints, p);
                                         u->setPosition(at.x, at.y);
                                     }
                                 },
                                 1};
    auto* levelMap = _levelMap;
    state->keepTween(platform::Tweener::instance().tween(
        held.get(), walker, duration, {along}, platform::TweenOptions().then([state, walker, levelMap] {
            auto u = walker.lock();
            if (!u) return;
            // The final cell is found from the position the walk ended at, and endMovement() gets
            // it before the attack selection measures its range.
            u->endMovement(levelMap->getCenterForXY(u->x(), u->y()));
            state->setSubState(std::make_shared<StateGame_UnitSelectedToAttack>(state));
        })));
}

void StateGame_UnitMoving::update() {
    if (auto* layer = _state->get_unitOverlay()) layer->depthSort();
}

} // namespace currentGame::states::substates::stateGame
