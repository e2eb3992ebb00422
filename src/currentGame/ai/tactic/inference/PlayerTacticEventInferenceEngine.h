#pragma once

#include "currentGame/types/MissionStatus.h"
#include "currentGame/types/PlayerMissionStance.h"
#include "currentGame/types/PlayerTacticEventStrategy.h"

namespace currentGame::ai::tactic::inference {

// Which battle event the human member may get, by its stance and how its battle goes.
class PlayerTacticEventInferenceEngine {
public:
    static types::PlayerTacticEventStrategy processRule(types::PlayerMissionStance stance,
                                                        types::MissionStatus status);
};

} // namespace currentGame::ai::tactic::inference
