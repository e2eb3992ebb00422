#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Battle-event answer for the human member.
TARNOVEL_ENUM(PlayerTacticEventStrategy, NONE, CHANCE_REINFORCEMENTS, CHANCE_NEIGHBOUR_ATTACK,
              CHANCE_REBELS_OR_REINFORCEMENTS)

} // namespace currentGame::types
