#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// A member's stance for random battle events.
TARNOVEL_ENUM(PlayerMissionStance, EVENT_OCCURED, ATTACKING, DEFENDING)

} // namespace currentGame::types
