#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::tacticBattle::objectives {

// What an objective asks of its owner: destroy a target, defend it, or capture a building.
enum class ObjectiveType { DESTROY, DEFEND, CAPTURE };

} // namespace currentGame::tacticBattle::objectives

namespace currentGame::types {
TARNOVEL_ENUM_NAMES(currentGame::tacticBattle::objectives::ObjectiveType, DESTROY, DEFEND, CAPTURE)
} // namespace currentGame::types
