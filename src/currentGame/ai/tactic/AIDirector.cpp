/*
 * Plays a computer member's turn in a battle as a small state machine advanced by unlock events. A
 * turn first deploys units if it can, then queues a behaviour per unit and works through them:
 * select by click, move after a delay, attack if possible, next unit. When the queue runs dry the
 * end-turn callback is called. Clicks and callbacks can trigger unlocks, or even stop this
 * director, while a step is still running, so steps go through runStep, which holds such unlocks
 * back until the step has finished.
 */
#include "currentGame/ai/tactic/AIDirector.h"

#include "currentGame/ai/tactic/AITrace.h"
#include "currentGame/ai/tactic/behaviours/TacticBehaviour.h"
#include "currentGame/ai/tactic/behaviours/UnitBehaviour.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/TacticalInfo.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/map/PanControllerEvent.h"
#include "currentGame/mapElements/MapElementsContainer.h"
#include "currentGame/mapElements/units/Unit.h"
#include "graph/Center.h"

#include <algorithm>

namespace currentGame::ai::tactic {

using behaviours::UnitBehaviour;

namespace {

void panTo(const graph::Center* cell) {
    map::PanControllerEvent go(map::PanControllerEvent::GOTO,
                               cell ? std::optional(cell->point) : std::optional<platform::Point>());
    events::MainEventDispatcher::get_instance().dispatchEvent(go);
}

} // namespace

AIDirector::AIDirector(factions::FactionMember* owner) : BaseAIDirector(owner) {}

AIDirector::~AIDirector() = default;

// Runs a step and then the unlocks that arrived during it, so the state never advances in the
// middle of a step. A nested call just runs inside the outer one, which does the catching up.
template <class Step> void AIDirector::runStep(Step&& step) {
    if (_inStep) {
        step();
        return;
    }
    _inStep = true;
    step();
    // Handling one unlock may send another, which is counted and picked up by this same loop. A
    // stop during the step ends it.
    while (_pendingUnlocks > 0 && isStarted()) {
        --_pendingUnlocks;
        unlocked();
    }
    _pendingUnlocks = 0;
    _inStep = false;
}

void AIDirector::start(ClickCommand clickCommand, EndTurn endTurn, tacticBattle::TacticBattleModel* model,
                       mapElements::MapElementsContainer* unitOverlay) {
    BaseAIDirector::start(std::move(clickCommand), std::move(endTurn), model, unitOverlay);
    // Without an owner or a model there is no tactic behaviour, and startTurn goes straight to the
    // units.
    if (_owner && model) _tacticBehaviour = std::make_unique<behaviours::TacticBehaviour>(*_owner, *model);
}

void AIDirector::startTurn() {
    if (!isStarted()) return;
    runStep([this] {
        if (!_tacticBehaviour || !_tacticBehaviour->canDeployUnits()) {
            postStartTurn();
            return;
        }
        _state = InternalState::STATE_DEPLOYING;
        const auto deployed = _tacticBehaviour->deployUnits(); // rebuilds the city lists first
        const double delay = aiActionDelay();
        for (std::size_t i = 0; i < deployed.size(); ++i) {
            // Held weakly because the unit may be gone by the time its turn to be shown comes.
            std::weak_ptr<mapElements::units::Unit> unit = deployed[i];
            // Reveals are spaced out: with three units and delay d they appear at 0, d and 2d, and
            // the unlock that ends deployment comes at 3d. With none deployed it comes at 0.
            schedule(static_cast<double>(i) * delay, [this, unit] {
                auto shown = unit.lock();
                if (!shown) return;
                panTo(shown->get_positionNode());
                if (_unitOverlay) {
                    _unitOverlay->addChild(shown);
                    _unitOverlay->depthSort();
                }
            });
        }
        schedule(static_cast<double>(deployed.size()) * delay, [this] { sendUnlock(); });
    });
}

void AIDirector::postStartTurn() {
    // Worked out once and shared by all behaviours of this turn.
    const auto status = factions::TacticalInfoUtils::getMissionStatus(_owner->id, std::nullopt);
    AITrace::write([&] { return _owner->id + " - " + types::enumName(status); });
    _unitBehaviours.clear();
    if (_owner->tacticalInfo && _tacticBattleModel)
        for (auto* unit : _owner->tacticalInfo->get_units())
            if (unit)
                _unitBehaviours.push_back(
                    std::make_unique<UnitBehaviour>(*unit, *_tacticBattleModel, status));
    // Unlocks that arrive in this state are ignored until a unit's move has been ordered.
    _state = InternalState::STATE_IDLE;
    selectNextUnit();
}

bool AIDirector::stillListed(const UnitBehaviour& behaviour) const {
    // A unit that died or left since the queue was built is no longer listed; it is never touched.
    if (!_owner || !_owner->tacticalInfo) return false;
    const auto& units = _owner->tacticalInfo->get_units();
    // Compares addresses only, so the unit behind the pointer need not exist any more.
    return std::find(units.begin(), units.end(), behaviour.get_unit()) != units.end();
}

void AIDirector::selectNextUnit() {
    std::unique_ptr<UnitBehaviour> next;
    while (!_unitBehaviours.empty() && !next) {
        // Taken from the back, so units act in reverse of their order in the tactical info.
        auto candidate = std::move(_unitBehaviours.back());
        _unitBehaviours.pop_back();
        // The listing test must come first: the calls after it dereference the unit, which may no
        // longer exist.
        if (stillListed(*candidate) && !candidate->get_unit()->isDead() &&
            candidate->get_unit()->canBeSelected())
            next = std::move(candidate);
    }
    if (next) {
        _currentBehaviour = std::move(next);
        processBehaviour();
        return;
    }
    _currentBehaviour.reset();
    // Copied: ending the turn may end the battle, which stops this director and clears the entry.
    if (auto endTurn = _endTurnFunction) endTurn();
}

// Selecting click now, movement click after the delay, so the player can follow what happens.
void AIDirector::processBehaviour() {
    auto* unit = _currentBehaviour->get_unit();
    AITrace::write([&] { return "processUnit " + unit->id; });
    click(unit->get_positionNode());
    panTo(unit->get_positionNode());
    schedule(aiActionDelay(), [this] {
        runStep([this] {
            // The current behaviour may have been dropped while the call was waiting.
            if (!_currentBehaviour) return;
            // Done only now, just before the move is chosen, so that it reflects the battle after
            // the previous units acted.
            _currentBehaviour->recalculateObjective();
            graph::Center* destination = _currentBehaviour->chooseMovementPosition();
            _state = InternalState::STATE_MOVING;
            AITrace::write(
                [&] { return "moveTo " + (destination ? destination->toString() : std::string("none")); });
            // An unlock sent from within this click is counted and handled after the step, with
            // the state already at MOVING. The destination may be null.
            click(destination);
            panTo(destination);
        });
    });
}

void AIDirector::onUnlock(platform::Event&) {
    if (_inStep) {
        // Only counted here; the runStep already under way handles it.
        ++_pendingUnlocks;
        return;
    }
    runStep([this] { unlocked(); });
}

void AIDirector::unlocked() {
    AITrace::write([&] { return "onUnlock " + types::enumName(_state); });
    switch (_state) {
    case InternalState::STATE_IDLE:
        return;
    case InternalState::STATE_DEPLOYING:
        postStartTurn();
        return;
    case InternalState::STATE_MOVING: {
        const bool listed = _currentBehaviour && stillListed(*_currentBehaviour);
        // The unit may have died or left while moving, so the listing is checked before it is
        // touched.
        if (!listed || !_currentBehaviour->get_unit()->canAttack()) {
            selectNextUnit();
            return;
        }
        auto* target = _currentBehaviour->chooseTarget();
        // Set before the click, so the unlock that follows the attack leads on to the next unit.
        _state = InternalState::STATE_ATTACKING;
        if (target)
            click(target->get_positionNode());
        else
            sendUnlock(); // handled once this step returns: on to the next unit
        return;
    }
    case InternalState::STATE_ATTACKING:
        selectNextUnit();
        return;
    }
}

void AIDirector::click(graph::Center* cell) {
    // Copied: the click may end the battle, which stops this director and clears the entry.
    if (auto click = _clickCommandFunction) click(cell);
}

void AIDirector::stop() {
    BaseAIDirector::stop();
    // Forgets held-back unlocks, so a step that was interrupted by the stop does not carry on with
    // the turn.
    _pendingUnlocks = 0;
    _state = InternalState::STATE_IDLE;
}

// Unlike stop, also frees the behaviours, which refer to units and the battle model.
void AIDirector::destroy() {
    BaseAIDirector::destroy();
    _unitBehaviours.clear();
    _currentBehaviour.reset();
    _tacticBehaviour.reset();
    _state = InternalState::STATE_IDLE;
}

} // namespace currentGame::ai::tactic
