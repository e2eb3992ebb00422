#include "currentGame/ai/tactic/ScriptedDirector.h"

namespace currentGame::ai::tactic {

ScriptedDirector::ScriptedDirector(factions::FactionMember* owner, Step onStartTurn, Step onUnlock)
    : BaseAIDirector(owner), _onStartTurn(std::move(onStartTurn)), _onUnlock(std::move(onUnlock)) {}

void ScriptedDirector::startTurn() {
    if (isStarted() && _onStartTurn) _onStartTurn(*this);
}

void ScriptedDirector::onUnlock(platform::Event&) {
    ++_unlocks;
    if (isStarted() && _onUnlock) _onUnlock(*this);
}

// Both copied first: the call may end the battle, which stops this director and clears them.
void ScriptedDirector::click(graph::Center* cell) {
    if (auto click = _clickCommandFunction) click(cell);
}

void ScriptedDirector::endTurn() {
    if (auto end = _endTurnFunction) end();
}

} // namespace currentGame::ai::tactic
