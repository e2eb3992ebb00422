#pragma once

#include "currentGame/types/Enumeration.h"

#include <string>
#include <string_view>

// The looks of a cell overlay. Each name is also its picture: "hexagons/" + the name.
TARNOVEL_ENUM_IN(currentGame::map, StylePreset, STYLE_NONE, STYLE_RED_BORDER, STYLE_RED_BORDER_2,
                 STYLE_BLUE_BORDER, STYLE_MOVEMENT_RANGE, STYLE_ATTACK, STYLE_ATTACK_RANGE,
                 STYLE_SELECTED_UNIT, STYLE_DEFENSE_BONUS, STYLE_ATTACK_BONUS, STYLE_NO_BONUS,
                 STYLE_OVER_TILE, STYLE_RED_BORDERLESS)

namespace currentGame::map {

// The style's name without making a string: overlays are repainted every frame.
inline std::string_view styleName(StylePreset style) {
    return types::EnumNames<StylePreset>::names[static_cast<std::size_t>(style)];
}

inline std::string styleTextureName(StylePreset style) {
    return "hexagons/" + std::string(styleName(style));
}

} // namespace currentGame::map
