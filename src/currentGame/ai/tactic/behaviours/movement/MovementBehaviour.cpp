#include "currentGame/ai/tactic/behaviours/movement/MovementBehaviour.h"

#include "currentGame/map/LevelMap.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/tacticBattle/TacticBattleModel.h"

namespace currentGame::ai::tactic::behaviours::movement {

graph::Center* MovementBehaviour::chooseMovementPosition() const {
    graph::Center* own = _unit->get_positionNode();
    std::vector<graph::Center*> candidates;
    if (const auto* level = _tacticBattleModel->get_levelMap()) candidates = level->getMovementRange(*_unit);
    candidates.push_back(own);
    const auto chosen = _strategies.choose(candidates, *_unit, *_tacticBattleModel);
    // Only scores below -1000, which no cell score gives, leave nothing chosen: the unit then stays.
    return chosen ? candidates[*chosen] : own;
}

} // namespace currentGame::ai::tactic::behaviours::movement
