/*
 * Decides whether a member's turn opens with a random event and which one. Most calls end at the
 * first draw; the others combine the member's stance with its mission status and ask one of two
 * rule tables, chosen by whether the computer controls the member. The chosen event is only
 * returned and counted here, and carrying it out is left to the caller. The count feeds back into
 * the stance of later calls.
 */
#include "currentGame/ai/tactic/behaviours/TacticEventsBehaviour.h"

#include "currentGame/ai/tactic/inference/AITacticEventInferenceEngine.h"
#include "currentGame/ai/tactic/inference/PlayerTacticEventInferenceEngine.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/info/utils/TacticalInfoUtils.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "platform/Services.h"

namespace currentGame::ai::tactic::behaviours {

using types::AITacticEventStrategy;
using types::PlayerMissionStance;
using types::PlayerTacticEventStrategy;
using types::TacticEventType;

// The side is settled once, so a change of the province's owner during the battle does not alter
// the stance.
TacticEventsBehaviour::TacticEventsBehaviour(factions::FactionMember& member, const std::string& provinceId)
    : _player(&member),
      _isAttacking(provinces::ProvincesManager::get_instance().getOwner(provinceId) != &member) {}

PlayerMissionStance TacticEventsBehaviour::get_stance() const {
    // Tested before the side: after two events, attackers and defenders alike report
    // EVENT_OCCURED. The limit reaches the rule tables only through this stance.
    if (_eventsLaunched >= MAX_EVENTS_PER_PLAYER) return PlayerMissionStance::EVENT_OCCURED;
    return _isAttacking ? PlayerMissionStance::ATTACKING : PlayerMissionStance::DEFENDING;
}

TacticEventType TacticEventsBehaviour::chooseTacticEvent() {
    auto& random = platform::Services::random();
    // Drawn first, so a turn without an event costs one random number and no status lookup. With
    // numbers spread evenly from 0 to 1, about one call in 200 gets past this line.
    if (random.next() > EVENT_CHANCE) return TacticEventType::NONE;
    const auto status = factions::TacticalInfoUtils::getMissionStatus(_player->id, std::nullopt);
    const auto stance = get_stance();
    TacticEventType event = TacticEventType::NONE;
    if (_player->cpuControlled) {
        switch (inference::AITacticEventInferenceEngine::processRule(stance, status)) {
        case AITacticEventStrategy::CHANCE_REINFORCEMENTS:
            event = TacticEventType::REINFORCEMENTS;
            break;
        case AITacticEventStrategy::CHANCE_NEIGHBOUR_ATTACK:
            event = TacticEventType::NEIGHBOUR_ATTACK;
            break;
        case AITacticEventStrategy::NONE:
            break;
        }
    } else {
        switch (inference::PlayerTacticEventInferenceEngine::processRule(stance, status)) {
        case PlayerTacticEventStrategy::CHANCE_REINFORCEMENTS:
            event = TacticEventType::REINFORCEMENTS;
            break;
        case PlayerTacticEventStrategy::CHANCE_NEIGHBOUR_ATTACK:
            event = TacticEventType::NEIGHBOUR_ATTACK;
            break;
        case PlayerTacticEventStrategy::CHANCE_REBELS_OR_REINFORCEMENTS:
            // A second, separate draw splits this case about evenly between the two events.
            event = random.next() > 0.5 ? TacticEventType::REINFORCEMENTS : TacticEventType::REBELS;
            break;
        case PlayerTacticEventStrategy::NONE:
            break;
        }
    }
    // Counted when chosen, whether or not the turn order can carry it out.
    if (event != TacticEventType::NONE) ++_eventsLaunched;
    return event;
}

} // namespace currentGame::ai::tactic::behaviours
