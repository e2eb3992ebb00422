/*
 * Judges objectives by comparing the battle's turn with the limit and combining that with the
 * subclass's checkCondition(). Nothing is stored, so each call reflects the present state.
 */
#include "currentGame/tacticBattle/objectives/Objective.h"

#include "currentGame/tacticBattle/TacticBattleFacts.h"

namespace currentGame::tacticBattle::objectives {

namespace {
int currentTurn() {
    const auto* facts = TacticBattleFacts::current();
    return facts ? facts->currentTurn() : 0;
}
} // namespace

Objective::Objective(int order, ObjectiveType objectiveType, int turns)
    : _order(order), _maxTurns(turns > 0 ? turns : NO_LIMIT) {
    type = objectiveType;
}

// With 20 turns, DESTROY can complete up to turn 19, while DEFEND completes from turn 20 on if the
// condition is then false.
bool Objective::isCompleted() const {
    const bool inTime = currentTurn() < _maxTurns;
    const bool c = checkCondition();
    return type == ObjectiveType::DEFEND ? !inTime && !c : inTime && c;
}

bool Objective::isFailed() const {
    const bool inTime = currentTurn() < _maxTurns;
    const bool c = checkCondition();
    return type == ObjectiveType::DEFEND ? inTime && c : !inTime && !c;
}

std::string Objective::withinLimit(const std::string& head) const {
    return head + " in less than " + std::to_string(_maxTurns) + " turns.";
}

std::string Objective::forLimit(const std::string& head) const {
    return head + " for " + std::to_string(_maxTurns) + " turns.";
}

} // namespace currentGame::tacticBattle::objectives
