/*
 * Keeps what the battle hands over at start, and counts as started just as long as the click
 * callback is set, so stopping means clearing the callbacks while the model and overlay pointers
 * stay.
 */
#include "currentGame/ai/tactic/BaseAIDirector.h"

namespace currentGame::ai::tactic {

BaseAIDirector::BaseAIDirector(factions::FactionMember* owner)
    : _owner(owner), _eventDispatcher(std::make_unique<platform::EventDispatcher>()) {}

BaseAIDirector::~BaseAIDirector() = default;

void BaseAIDirector::start(ClickCommand clickCommand, EndTurn endTurn, tacticBattle::TacticBattleModel* model,
                           mapElements::MapElementsContainer* unitOverlay) {
    _clickCommandFunction = std::move(clickCommand);
    _endTurnFunction = std::move(endTurn);
    _tacticBattleModel = model;
    _unitOverlay = unitOverlay;
    // Registered once however often the battle starts the director.
    _eventDispatcher->addEventListener(EVENT_UNLOCK, this, &BaseAIDirector::handleUnlock);
}

void BaseAIDirector::stop() {
    _clickCommandFunction = nullptr;
    _endTurnFunction = nullptr;
}

void BaseAIDirector::destroy() {
    if (_eventDispatcher) _eventDispatcher->removeAllEventListeners();
    // Virtual, so a derived stop runs here too, while the owner and the model are still set.
    stop();
    _owner = nullptr;
    _tacticBattleModel = nullptr;
    _unitOverlay = nullptr;
}

} // namespace currentGame::ai::tactic
