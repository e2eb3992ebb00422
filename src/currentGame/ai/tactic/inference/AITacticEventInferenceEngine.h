#pragma once

#include "currentGame/types/AITacticEventStrategy.h"
#include "currentGame/types/MissionStatus.h"
#include "currentGame/types/PlayerMissionStance.h"

namespace currentGame::ai::tactic::inference {

// Which battle event a computer member may get, by its stance and how its battle goes.
class AITacticEventInferenceEngine {
public:
    static types::AITacticEventStrategy processRule(types::PlayerMissionStance stance,
                                                    types::MissionStatus status);
};

} // namespace currentGame::ai::tactic::inference
