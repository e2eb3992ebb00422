/*
 * Maps a stance and a mission status to a tactic event through plain branches, so unlike an
 * optional rule lookup it has an answer for every input.
 */
#include "currentGame/ai/tactic/inference/PlayerTacticEventInferenceEngine.h"

namespace currentGame::ai::tactic::inference {

using types::MissionStatus;
using types::PlayerMissionStance;
using types::PlayerTacticEventStrategy;

PlayerTacticEventStrategy PlayerTacticEventInferenceEngine::processRule(PlayerMissionStance stance,
                                                                        MissionStatus status) {
    // Tested before the status, so it overrides even STARTING, which otherwise gives an event for
    // every stance.
    if (stance == PlayerMissionStance::EVENT_OCCURED) return PlayerTacticEventStrategy::NONE;
    // Every stance left other than ATTACKING takes the second branch below.
    const bool attacking = stance == PlayerMissionStance::ATTACKING;
    switch (status) {
    case MissionStatus::STARTING:
        return PlayerTacticEventStrategy::CHANCE_NEIGHBOUR_ATTACK;
    case MissionStatus::LOSING:
        return attacking ? PlayerTacticEventStrategy::CHANCE_REINFORCEMENTS
                         : PlayerTacticEventStrategy::CHANCE_REBELS_OR_REINFORCEMENTS;
    case MissionStatus::DRAW:
        return PlayerTacticEventStrategy::NONE;
    case MissionStatus::WINNING:
        return attacking ? PlayerTacticEventStrategy::CHANCE_NEIGHBOUR_ATTACK
                         : PlayerTacticEventStrategy::NONE;
    }
    // Reached only by a status outside the four cases; without a default label, compilers can warn
    // when an enumerator is not handled.
    return PlayerTacticEventStrategy::NONE;
}

} // namespace currentGame::ai::tactic::inference
