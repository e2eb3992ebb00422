#pragma once

#include "currentGame/types/PlayerMissionStance.h"
#include "currentGame/types/TacticEventType.h"

#include <string>

namespace currentGame::factions {
class FactionMember;
}

namespace currentGame::ai::tactic::behaviours {

// The random event that may open one member's turn: a rare draw, then the rule table of its kind
// (computer or human) from its stance and mission status. At most two events per member and battle.
class TacticEventsBehaviour {
public:
    static constexpr int MAX_EVENTS_PER_PLAYER = 2;
    static constexpr double EVENT_CHANCE = 0.005;

    // The member attacks when the battle's province is held by somebody else (or nobody).
    TacticEventsBehaviour(factions::FactionMember& member, const std::string& provinceId);

    types::TacticEventType chooseTacticEvent();

    types::PlayerMissionStance get_stance() const;
    bool get_isAttacking() const { return _isAttacking; }
    int get_eventsLaunched() const { return _eventsLaunched; }

private:
    factions::FactionMember* _player;
    bool _isAttacking;
    int _eventsLaunched = 0;
};

} // namespace currentGame::ai::tactic::behaviours
