#include "currentGame/ai/tactic/behaviours/movement/MovementBehaviour.h"

#include "currentGame/ai/tactic/AITrace.h"
#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"

namespace currentGame::ai::tactic::behaviours::movement {

graph::Center* MovementBehaviour::chooseMovementPosition() const {
    graph::Center* own = _unit->get_positionNode();
    std::vector<graph::Center*> candidates;
    if (const auto* level = _tacticBattleModel->get_levelMap()) candidates = level->getMovementRange(*_unit);
    // The battle moves a unit only within the range it stored when the unit was selected; a cell
    // freed since (a unit's death ending in the pause) would be refused and the turn would wait for
    // ever.
    if (_unit->get_turnInfo().movementRange)
        std::erase_if(candidates, [&](graph::Center* c) { return !_unit->canMoveTo(c); });
    candidates.push_back(own);
    AITrace::write([&] { return "movement choices " + std::to_string(candidates.size()); });
    const auto chosen = _strategies.choose(candidates, *_unit, *_tacticBattleModel);
    // Only scores below -1000, which no cell score gives, leave nothing chosen: the unit then stays.
    return chosen ? candidates[*chosen] : own;
}

} // namespace currentGame::ai::tactic::behaviours::movement
