#pragma once

#include "currentGame/settings/DifficultyMode.h"

#include <optional>

namespace currentGame::settings {

// The player's options, cheats, chosen difficulty and the tables that depend on them. Saved inside
// the game record as an object of "currentGame.settings.Settings"; every field travels by name.
class Settings {
public:
    static constexpr const char* CLASS_NAME = "currentGame.settings.Settings";

    double sfxVolume = 0.7;
    bool sfxEnabled = true;
    double scrollStopSpeed = 1;
    double scrollSpeed = 2;
    double scrollMaxSpeed = 30;
    double scrollEasingFactor = 1.5;
    double playerStrategicAttackMinMinutes = 0.1;
    double playerStrategicAttackMaxMinutes = 0.15;
    double musicVolume = 0.7;
    bool musicEnabled = true;
    bool fastCPUMoves = false;
    // None only when read back from a text that lacks it; the tables then use DIFFICULT_NORMAL.
    std::optional<DifficultyMode> difficulty = DifficultyMode::DIFFICULT_NORMAL;
    bool cheat_skipTutorial = false;
    bool cheat_aiDontAttack = false;
    bool cheat_acceleratedTime = false;
    double aiStrategicAttackMinMinutes = 1;
    double aiStrategicAttackMaxMinutes = 3;

    // Milliseconds of one idle-economy step for a member at the current difficulty.
    double getUpdateTimeUnit(bool cpuControlled) const;
    // Factor on a member's base money when its campaign state is reset.
    double getMoneyMultiplier(bool cpuControlled) const;

    double get_aiActionDelay() const { return fastCPUMoves ? 0.1 : 0.5; }
    double set_aiActionDelay(double value) { return value; } // the delay follows fastCPUMoves alone

    double getMovementTimePerNode(bool cpuControlled) const { return animationTime(cpuControlled, 0.3); }
    double getAttackTime(bool cpuControlled) const { return animationTime(cpuControlled, 1); }
    double getAttackStartBonusCellTime(bool cpuControlled) const { return animationTime(cpuControlled, 0.5); }
    double getAttackBonusCellTime(bool cpuControlled) const { return animationTime(cpuControlled, 0.2); }

    DifficultyMode difficultyOrNormal() const {
        return difficulty.value_or(DifficultyMode::DIFFICULT_NORMAL);
    }

    // Registers Settings and DifficultyMode with the record registry, once.
    static void registerRecordClasses();

private:
    double animationTime(bool cpuControlled, double normal) const {
        return cpuControlled && fastCPUMoves ? 0.1 : normal;
    }
};

// Found by the record codecs, which register the class on its first use.
inline void registerRecordTypes(Settings*) {
    Settings::registerRecordClasses();
}

} // namespace currentGame::settings
