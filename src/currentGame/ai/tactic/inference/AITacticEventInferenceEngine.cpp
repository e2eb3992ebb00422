#include "currentGame/ai/tactic/inference/AITacticEventInferenceEngine.h"

namespace currentGame::ai::tactic::inference {

using types::AITacticEventStrategy;
using types::MissionStatus;
using types::PlayerMissionStance;

AITacticEventStrategy AITacticEventInferenceEngine::processRule(PlayerMissionStance stance,
                                                                MissionStatus status) {
    // Once two events have happened nothing more comes; otherwise only the start and a losing
    // battle call for help, whatever the side.
    if (stance == PlayerMissionStance::EVENT_OCCURED) return AITacticEventStrategy::NONE;
    switch (status) {
    case MissionStatus::STARTING:
        return AITacticEventStrategy::CHANCE_NEIGHBOUR_ATTACK;
    case MissionStatus::LOSING:
        return AITacticEventStrategy::CHANCE_REINFORCEMENTS;
    case MissionStatus::DRAW:
    case MissionStatus::WINNING:
        return AITacticEventStrategy::NONE;
    }
    return AITacticEventStrategy::NONE;
}

} // namespace currentGame::ai::tactic::inference
