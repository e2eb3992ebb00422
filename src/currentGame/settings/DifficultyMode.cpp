/*
 * Converts a difficulty to its name and index, and a name back to a difficulty; the reverse search
 * compares against `name`, so both directions share one spelling.
 */
#include "currentGame/settings/DifficultyMode.h"

namespace currentGame::settings {

const char* name(DifficultyMode mode) {
    switch (mode) {
    case DifficultyMode::DIFFICULT_EASY:
        return "DIFFICULT_EASY";
    case DifficultyMode::DIFFICULT_NORMAL:
        return "DIFFICULT_NORMAL";
    case DifficultyMode::DIFFICULT_HARD:
        return "DIFFICULT_HARD";
    case DifficultyMode::DIFFICULT_IRONMAN:
        return "DIFFICULT_IRONMAN";
    }
    // Reached only by a value outside the enumeration, such as a cast 7, which then reads as
    // normal.
    return "DIFFICULT_NORMAL";
}

int index(DifficultyMode mode) {
    return static_cast<int>(mode);
}

std::optional<DifficultyMode> difficultyModeFromName(std::string_view text) {
    for (auto mode : {DifficultyMode::DIFFICULT_EASY, DifficultyMode::DIFFICULT_NORMAL,
                      DifficultyMode::DIFFICULT_HARD, DifficultyMode::DIFFICULT_IRONMAN})
        if (text == name(mode)) return mode;
    // The comparison is exact, so "difficult_easy" gives no value.
    return std::nullopt;
}

} // namespace currentGame::settings
