#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// How a battle goes for a member.
TARNOVEL_ENUM(MissionStatus, STARTING, LOSING, DRAW, WINNING)

} // namespace currentGame::types
