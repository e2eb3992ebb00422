#pragma once

namespace currentGame::settings {

// Process-wide switches, not saved.
struct StaticSettings {
    // Whether the campaign's computer members look for provinces to attack; true at every start.
    static inline bool AI_CAN_ATTACK = true;
    static void reset() { AI_CAN_ATTACK = true; }
};

} // namespace currentGame::settings
