#pragma once

#include "currentGame/settings/Settings.h"
#include "platform/RecordValue.h"
#include "zentho/gamestate/IGameState.h"

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

namespace currentGame::gamestate {

// The battle a run ended in, resumed by the scenario-loading state.
struct BattleInProgress {
    std::string attacker;
    std::string defender;
    std::string province;
    bool operator==(const BattleInProgress&) const = default;
};

// Member id -> the text of that member's campaign record.
using MemberRecords = tsl::ordered_map<std::string, std::string>;
// Scenario id -> its member records.
using ScenarioRecords = tsl::ordered_map<std::string, MemberRecords>;

// The one record of the game that outlives a run.
class GameState final : public zentho::gamestate::IGameState {
public:
    static constexpr const char* TUTORIAL_SCENARIO = "MAIN";

    GameState();

    platform::Value toObject() const override;
    void fromObject(const platform::Value& object) override;
    void reset() override {}
    std::shared_ptr<zentho::gamestate::IGameState> createFresh() const override;
    void setSourceName(const std::string& name) override { _source = name; }
    void setRefusalHandler(std::function<void(const std::string&)> handler) override {
        _onRefusal = std::move(handler);
    }

    // Ask for the settings at each use: every re-read of the store replaces them.
    settings::Settings& get_settings() { return _settings; }
    const settings::Settings& get_settings() const { return _settings; }
    void set_settings(const settings::Settings& value) { _settings = value; }
    bool get_firstPlay() const { return _firstPlay; }
    void set_firstPlay(bool value) { _firstPlay = value; }
    long long get_playSessions() const { return _playSessions; }
    void set_playSessions(long long value) { _playSessions = value; }
    // One more session; the count stays at its largest value once there.
    void countPlaySession();
    const std::string& get_team() const { return _team; }
    void set_team(const std::string& value) { _team = value; }
    long long get_maxScore() const { return _maxScore; }
    void set_maxScore(long long value) { _maxScore = value; }
    const platform::Array& get_market() const { return _market; }
    void set_market(platform::Array value) { _market = std::move(value); }
    long long get_coins() const { return _coins; }
    void set_coins(long long value) { _coins = value; }
    bool get_adsEnabled() const { return _adsEnabled; }
    void set_adsEnabled(bool value) { _adsEnabled = value; }

    const std::string& get_currentScenario() const { return _currentScenario; }
    // Adds an empty member map for a scenario new to the record; nothing when id is already current.
    const std::string& set_currentScenario(const std::string& id);
    // The member map of the scenario, added empty when missing. The reference lasts until the next
    // change of the per-scenario map.
    MemberRecords& getScenarioIdleInfo(const std::string& id);

    MemberRecords idleInfo;            // the single-scenario layout of older saves
    ScenarioRecords scenariosIdleInfo; // per scenario, the member records
    bool hasLegacyIdleInfo = true;
    bool processLegacySavegame = true;
    bool alreadyRated = false;
    std::optional<platform::Date> initialSessionDate;
    std::optional<BattleInProgress> battleInProgress;
    std::optional<std::string> invadingFromScenario;
    std::vector<std::string> unlockedScenarios{TUTORIAL_SCENARIO};
    double premiumCoins = 10;
    bool onGoingTutorial = false;
    double timeNextDiamondRefillAvailable = 0;

    // Called with the new settings each time a stored settings text is read back (the sound
    // player takes its enable flags from it). Not called when reading fails.
    static void setOnSettingsRead(std::function<void(const settings::Settings&)> hook);

private:
    void traceDamage(const std::string& message, const std::string& reason,
                     std::source_location where = std::source_location::current()) const;
    void takePlainValues(const platform::Fields& object);
    void readSettings(const platform::Value& text);
    void readScenarios(const platform::Value& text);
    void readLegacy(const platform::Value& text);

    long long _maxScore = 0;
    long long _coins = 0;
    platform::Array _market;
    bool _firstPlay = true;
    std::string _team;
    long long _playSessions = 0;
    bool _adsEnabled = true;
    settings::Settings _settings;
    std::string _currentScenario;
    std::string _source = "the saved game";
    std::function<void(const std::string&)> _onRefusal;
};

} // namespace currentGame::gamestate
