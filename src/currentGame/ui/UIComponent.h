#pragma once

#include "currentGame/types/Enumeration.h"

#include <string_view>

namespace currentGame::ui {

// The parts of the battle HUD, each found in the battle layout by its child name.
enum class UIComponent {
    BUTTON_PAUSE,
    BUTTON_NEXT_UNIT,
    BUTTON_EXPLORE_MODE,
    BUTTON_DEPLOY_MODE,
    BUTTON_END_TURN,
    BUTTON_CONFIG,
    BUTTON_SHOW_OBJECTIVES,
    TUTORIAL_TEXT,
    TEXT_PANEL,
    EXPLORE_PANEL,
    DEPLOY_PANEL,
    LOWER_BUTTON_PANEL,
    TEXT_DEPLOY_POINTS,
    MESSAGE,
    MESSAGE_TEXT,
};

// The layout child that holds the part.
std::string_view layoutChildName(UIComponent component);

} // namespace currentGame::ui

namespace currentGame::types {
TARNOVEL_ENUM_NAMES(currentGame::ui::UIComponent, BUTTON_PAUSE, BUTTON_NEXT_UNIT, BUTTON_EXPLORE_MODE,
                    BUTTON_DEPLOY_MODE, BUTTON_END_TURN, BUTTON_CONFIG, BUTTON_SHOW_OBJECTIVES, TUTORIAL_TEXT,
                    TEXT_PANEL, EXPLORE_PANEL, DEPLOY_PANEL, LOWER_BUTTON_PANEL, TEXT_DEPLOY_POINTS, MESSAGE,
                    MESSAGE_TEXT)
} // namespace currentGame::types
