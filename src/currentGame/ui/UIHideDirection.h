#pragma once

#include "currentGame/types/Enumeration.h"

namespace currentGame::ui {

// The side a HUD panel slides out to.
enum class UIHideDirection { TOP, BOTTOM, LEFT, RIGHT };

} // namespace currentGame::ui

namespace currentGame::types {
TARNOVEL_ENUM_NAMES(currentGame::ui::UIHideDirection, TOP, BOTTOM, LEFT, RIGHT)
} // namespace currentGame::types
