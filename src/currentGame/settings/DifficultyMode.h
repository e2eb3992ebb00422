#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace currentGame::settings {

// The four difficulties, in index order; saved data holds the value's name.
enum class DifficultyMode : int {
    DIFFICULT_EASY = 0,
    DIFFICULT_NORMAL = 1,
    DIFFICULT_HARD = 2,
    DIFFICULT_IRONMAN = 3,
};

inline constexpr const char* DIFFICULTY_MODE_CLASS = "currentGame.settings.DifficultyMode";

const char* name(DifficultyMode mode);
int index(DifficultyMode mode);
std::optional<DifficultyMode> difficultyModeFromName(std::string_view name);

// Registers the enumeration with the record registry (found by the record codecs).
void registerRecordTypes(DifficultyMode*);

} // namespace currentGame::settings
