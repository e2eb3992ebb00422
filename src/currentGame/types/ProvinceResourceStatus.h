#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// What a province offers a computer member.
TARNOVEL_ENUM(ProvinceResourceStatus, NO_NEW_RESOURCES, HAS_NEW_RESOURCES, PLAYER_CONTROLLED)

} // namespace currentGame::types
