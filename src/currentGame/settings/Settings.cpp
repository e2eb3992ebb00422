/*
 * Looks up the pace and money of each side by difficulty, and registers the settings and their
 * enumeration for saving by name. Both getters pass through `difficultyOrNormal` and then `row`,
 * so an absent difficulty and an index out of range end at the same normal row.
 */
#include "currentGame/settings/Settings.h"

#include "platform/RecordRegistry.h"

namespace currentGame::settings {

namespace {
// Time units are milliseconds per economy step, so a smaller number means a faster economy; the
// money values are factors.
struct DifficultyRow {
    double cpuTimeUnit, humanTimeUnit, cpuMoney, humanMoney;
};
// By difficulty index: harder modes speed up the computer's economies and slow down the player's.
constexpr DifficultyRow kDifficultyTable[] = {
    {2000, 500, 0.5, 48},
    {1200, 1000, 1, 24},
    {1000, 1200, 5, 12},
    {800, 2000, 10, 1},
};

// The table's order must follow the enumeration's values, since the index picks the row directly.
// Anything outside 0 to 3 takes row 1, the normal one.
const DifficultyRow& row(DifficultyMode mode) {
    const int i = index(mode);
    return kDifficultyTable[i >= 0 && i < 4 ? i : 1];
}
} // namespace

double Settings::getUpdateTimeUnit(bool cpuControlled) const {
    // On hard the computer steps every 1000 ms and the player every 1200; on easy it is 2000
    // against 500.
    const auto& r = row(difficultyOrNormal());
    return cpuControlled ? r.cpuTimeUnit : r.humanTimeUnit;
}

double Settings::getMoneyMultiplier(bool cpuControlled) const {
    const auto& r = row(difficultyOrNormal());
    return cpuControlled ? r.cpuMoney : r.humanMoney;
}

// The pointer only selects this overload by its type and is not read.
void registerRecordTypes(DifficultyMode*) {
    Settings::registerRecordClasses();
}

void Settings::registerRecordClasses() {
    auto& registry = platform::RecordRegistry::instance();
    // The enumeration and the class are checked separately, so a repeated call adds neither twice.
    if (!registry.hasEnum(DIFFICULTY_MODE_CLASS)) {
        registry.registerEnum<DifficultyMode>(DIFFICULTY_MODE_CLASS,
                                              {{DifficultyMode::DIFFICULT_EASY, "DIFFICULT_EASY"},
                                               {DifficultyMode::DIFFICULT_NORMAL, "DIFFICULT_NORMAL"},
                                               {DifficultyMode::DIFFICULT_HARD, "DIFFICULT_HARD"},
                                               {DifficultyMode::DIFFICULT_IRONMAN, "DIFFICULT_IRONMAN"}});
    }
    if (registry.hasClass(CLASS_NAME)) return;
    // These strings are the keys of the saved data: renaming one cuts off values stored under the
    // old key, even if the member itself is unchanged.
    registry.registerClass<Settings>(CLASS_NAME)
        .field("sfxVolume", &Settings::sfxVolume)
        .field("sfxEnabled", &Settings::sfxEnabled)
        .field("scrollStopSpeed", &Settings::scrollStopSpeed)
        .field("scrollSpeed", &Settings::scrollSpeed)
        .field("scrollMaxSpeed", &Settings::scrollMaxSpeed)
        .field("scrollEasingFactor", &Settings::scrollEasingFactor)
        .field("playerStrategicAttackMinMinutes", &Settings::playerStrategicAttackMinMinutes)
        .field("playerStrategicAttackMaxMinutes", &Settings::playerStrategicAttackMaxMinutes)
        .field("musicVolume", &Settings::musicVolume)
        .field("musicEnabled", &Settings::musicEnabled)
        .field("fastCPUMoves", &Settings::fastCPUMoves)
        .field("difficulty", &Settings::difficulty)
        .field("cheat_skipTutorial", &Settings::cheat_skipTutorial)
        .field("cheat_aiDontAttack", &Settings::cheat_aiDontAttack)
        .field("cheat_acceleratedTime", &Settings::cheat_acceleratedTime)
        .field("aiStrategicAttackMinMinutes", &Settings::aiStrategicAttackMinMinutes)
        .field("aiStrategicAttackMaxMinutes", &Settings::aiStrategicAttackMaxMinutes);
}

} // namespace currentGame::settings
