#pragma once

#include "currentGame/types/Enumeration.h"

// What a power-up strengthens.
TARNOVEL_ENUM_IN(currentGame::powerups, PowerUpType, POWERUP_ATTACK, POWERUP_DEFENSE, POWERUP_BUILD_TIME,
                 POWERUP_CRITICAL)
