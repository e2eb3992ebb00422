#pragma once

#include "currentGame/types/Enumeration.h"

// The battle director's phase within its member's turn.
TARNOVEL_ENUM_IN(currentGame::ai::tactic, InternalState, STATE_IDLE, STATE_DEPLOYING, STATE_MOVING,
                 STATE_ATTACKING)
