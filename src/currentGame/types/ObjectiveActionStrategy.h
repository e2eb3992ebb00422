#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::types {

// Objective plan of a computer unit.
TARNOVEL_ENUM(ObjectiveActionStrategy, CAPTURE_NEAREST)

} // namespace currentGame::types
