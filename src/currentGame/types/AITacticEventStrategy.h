#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Battle-event answer for a computer member.
TARNOVEL_ENUM(AITacticEventStrategy, NONE, CHANCE_REINFORCEMENTS, CHANCE_NEIGHBOUR_ATTACK)

} // namespace currentGame::types
