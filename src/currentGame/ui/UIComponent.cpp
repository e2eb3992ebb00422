/*
 * Maps each HUD part to its child name in the battle layout by using the enum value as an array
 * index.
 */
#include "currentGame/ui/UIComponent.h"

#include <array>

namespace currentGame::ui {

std::string_view layoutChildName(UIComponent component) {
    // Same order as the enumerators: MESSAGE is 13 and gives "MainCenteredMessage". Inserting or
    // reordering on one side alone shifts the names.
    static constexpr std::array<std::string_view, 15> names{
        "PauseButton",   "NextUnitButton",      "ExploreModeButton", "DeployModeButton",
        "EndTurnButton", "ConfigButton",        "ObjectivesButton",  "TutorialText",
        "TextPanel",     "ExploreModePanel",    "DeployModePanel",   "ButtonLowerBackground",
        "DeployPoints",  "MainCenteredMessage", "MessageText",
    };
    const auto index = static_cast<std::size_t>(component);
    return index < names.size() ? names[index] : std::string_view();
}

} // namespace currentGame::ui
