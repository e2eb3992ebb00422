#include "currentGame/ai/tactic/BaseAIDirector.h"

#include "currentGame/gamestate/GameState.h"
#include "zentho/gamestate/GameStateManager.h"

#include <algorithm>

namespace currentGame::ai::tactic {

BaseAIDirector::BaseAIDirector(factions::FactionMember* owner)
    : _owner(owner), _eventDispatcher(std::make_unique<platform::EventDispatcher>()) {}

BaseAIDirector::~BaseAIDirector() {
    cancelScheduled();
}

void BaseAIDirector::start(ClickCommand clickCommand, EndTurn endTurn, tacticBattle::TacticBattleModel* model,
                           mapElements::MapElementsContainer* unitOverlay) {
    _clickCommandFunction = std::move(clickCommand);
    _endTurnFunction = std::move(endTurn);
    _tacticBattleModel = model;
    _unitOverlay = unitOverlay;
    // Registered once however often the battle starts the director.
    if (_eventDispatcher)
        _eventDispatcher->addEventListener(EVENT_UNLOCK, this, &BaseAIDirector::handleUnlock);
}

void BaseAIDirector::stop() {
    cancelScheduled();
    _clickCommandFunction = nullptr;
    _endTurnFunction = nullptr;
    _tacticBattleModel = nullptr;
    if (_eventDispatcher)
        _eventDispatcher->removeEventListener(EVENT_UNLOCK, this, &BaseAIDirector::handleUnlock);
}

void BaseAIDirector::destroy() {
    stop();
    // The dispatcher itself stays: a sub-state may still ask for it on its way out.
    if (_eventDispatcher) _eventDispatcher->removeAllEventListeners();
    _owner = nullptr;
    _unitOverlay = nullptr;
}

double BaseAIDirector::aiActionDelay() {
    auto record = zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
    return record ? record->get_settings().get_aiActionDelay() : settings::Settings{}.get_aiActionDelay();
}

void BaseAIDirector::schedule(double delay, std::function<void()> call) {
    std::erase_if(_scheduled, [](const platform::TweenHandle& h) { return !h.active(); });
    _scheduled.push_back(platform::Tweener::instance().delayedCall(delay, std::move(call)));
}

void BaseAIDirector::cancelScheduled() {
    for (auto& handle : _scheduled)
        handle.cancel();
    _scheduled.clear();
}

void BaseAIDirector::sendUnlock() {
    if (!_eventDispatcher) return;
    platform::Event unlock(EVENT_UNLOCK);
    _eventDispatcher->dispatchEvent(unlock);
}

} // namespace currentGame::ai::tactic
