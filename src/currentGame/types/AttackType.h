#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Weapon of a unit; its name also forms the attack sound's id.
TARNOVEL_ENUM(AttackType, SWORD, ARROW, SPELL, OGRE, CANNON)

} // namespace currentGame::types
