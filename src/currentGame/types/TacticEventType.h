#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// The random event that opens a member's turn.
TARNOVEL_ENUM(TacticEventType, NONE, NEIGHBOUR_ATTACK, REINFORCEMENTS, REBELS)

} // namespace currentGame::types
