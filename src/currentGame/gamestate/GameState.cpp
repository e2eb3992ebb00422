#include "currentGame/gamestate/GameState.h"

#include "platform/RecordText.h"
#include "platform/Trace.h"

#include <source_location>

namespace currentGame::gamestate {

using platform::RecordCodec;
using platform::RecordReadError;
using platform::Value;

namespace {

std::function<void(const settings::Settings&)>& settingsHook() {
    static std::function<void(const settings::Settings&)> hook;
    return hook;
}

void traceAt(const std::string& message, std::source_location where = std::source_location::current()) {
    std::string file = where.file_name();
    if (auto slash = file.find_last_of('/'); slash != std::string::npos) file.erase(0, slash + 1);
    platform::trace(message + " [" + file + ":" + std::to_string(where.line()) + "]");
}

const std::string& textOf(const Value& value) {
    if (const auto* text = value.asText()) return *text;
    throw RecordReadError(std::string("expected a text, found ") + platform::kindName(value.kind()));
}

// Takes one stored value through its codec; a value of the wrong kind keeps the previous one.
template <class F> void take(const platform::Fields& object, const char* key, F& target) {
    const Value* value = object.find(key);
    if (!value) return;
    try {
        F fresh{};
        RecordCodec<F>::decode(*value, fresh);
        target = std::move(fresh);
    } catch (const RecordReadError& e) {
        traceAt(std::string("Saved game value \"") + key +
                "\" ignored, the previous value is kept: " + e.what());
    }
}

BattleInProgress battleFrom(const Value& value) {
    const auto* record = value.asRecord();
    if (!record)
        throw RecordReadError(std::string("expected a record, found ") + platform::kindName(value.kind()));
    BattleInProgress battle;
    for (auto [name, field] :
         {std::pair{"attacker", &battle.attacker}, std::pair{"defender", &battle.defender},
          std::pair{"province", &battle.province}}) {
        const Value* v = record->fields.find(name);
        if (!v || !v->asText()) throw RecordReadError(std::string("the battle lacks the text ") + name);
        *field = *v->asText();
    }
    return battle;
}

} // namespace

GameState::GameState() {
    set_currentScenario(TUTORIAL_SCENARIO);
}

std::shared_ptr<zentho::gamestate::IGameState> GameState::createFresh() const {
    return std::make_shared<GameState>();
}

void GameState::setOnSettingsRead(std::function<void(const settings::Settings&)> hook) {
    settingsHook() = std::move(hook);
}

const std::string& GameState::set_currentScenario(const std::string& id) {
    if (id == _currentScenario) return _currentScenario;
    if (scenariosIdleInfo.find(id) == scenariosIdleInfo.end()) scenariosIdleInfo.emplace(id, MemberRecords());
    _currentScenario = id;
    return _currentScenario;
}

MemberRecords& GameState::getScenarioIdleInfo(const std::string& id) {
    auto it = scenariosIdleInfo.find(id);
    if (it == scenariosIdleInfo.end()) it = scenariosIdleInfo.emplace(id, MemberRecords()).first;
    return it.value();
}

Value GameState::toObject() const {
    platform::Record out;
    auto& f = out.fields;
    f.reserve(21);
    f.set("maxScore", _maxScore);
    f.set("coins", _coins);
    f.set("market", _market);
    f.set("firstPlay", _firstPlay);
    f.set("team", _team);
    f.set("playSessions", _playSessions);
    f.set("adsEnabled", _adsEnabled);
    f.set("settings", platform::serialize(_settings));
    f.set("idleInfo", platform::serialize(idleInfo));
    f.set("scenariosIdleInfo", platform::serialize(scenariosIdleInfo));
    f.set("hasLegacyIdleInfo", hasLegacyIdleInfo);
    f.set("processLegacySavegame", processLegacySavegame);
    f.set("alreadyRated", alreadyRated);
    f.set("initialSessionDate", platform::toValue(initialSessionDate));
    f.set("currentScenario", _currentScenario);
    if (battleInProgress) {
        f.set("battleInProgress", platform::Record{{{"attacker", battleInProgress->attacker},
                                                    {"defender", battleInProgress->defender},
                                                    {"province", battleInProgress->province}}});
    } else {
        f.set("battleInProgress", Value());
    }
    f.set("invadingFromScenario", platform::toValue(invadingFromScenario));
    f.set("unlockedScenarios", platform::toValue(unlockedScenarios));
    f.set("premiumCoins", premiumCoins);
    f.set("onGoingTutorial", onGoingTutorial);
    f.set("timeNextDiamondRefillAvailable", timeNextDiamondRefillAvailable);
    return out;
}

void GameState::fromObject(const Value& object) {
    const platform::Fields* fields = nullptr;
    if (const auto* record = object.asRecord())
        fields = &record->fields;
    else if (const auto* map = object.asMap())
        fields = &map->entries;
    if (!fields) {
        traceAt(std::string("The saved game holds a ") + platform::kindName(object.kind()) +
                " instead of a record; nothing was taken from it");
        return;
    }
    takePlainValues(*fields);
    if (const Value* v = fields->find("settings")) readSettings(*v);
    if (const Value* v = fields->find("scenariosIdleInfo")) readScenarios(*v);
    if (const Value* v = fields->find("idleInfo"); v && hasLegacyIdleInfo) readLegacy(*v);
}

void GameState::takePlainValues(const platform::Fields& object) {
    take(object, "maxScore", _maxScore);
    take(object, "coins", _coins);
    take(object, "market", _market);
    take(object, "firstPlay", _firstPlay);
    take(object, "team", _team);
    take(object, "playSessions", _playSessions);
    take(object, "adsEnabled", _adsEnabled);
    take(object, "alreadyRated", alreadyRated);
    take(object, "initialSessionDate", initialSessionDate);
    if (const Value* v = object.find("currentScenario")) {
        if (const auto* id = v->asText())
            set_currentScenario(*id);
        else
            traceAt(std::string(
                        "Saved game value \"currentScenario\" ignored, the previous value is kept: expected "
                        "a text, found ") +
                    platform::kindName(v->kind()));
    }
    take(object, "hasLegacyIdleInfo", hasLegacyIdleInfo);
    take(object, "processLegacySavegame", processLegacySavegame);
    if (const Value* v = object.find("battleInProgress")) {
        try {
            battleInProgress = v->isNull() ? std::nullopt : std::optional(battleFrom(*v));
        } catch (const RecordReadError& e) {
            traceAt(
                std::string("Saved game value \"battleInProgress\" ignored, the previous value is kept: ") +
                e.what());
        }
    }
    take(object, "invadingFromScenario", invadingFromScenario);
    take(object, "unlockedScenarios", unlockedScenarios);
    take(object, "premiumCoins", premiumCoins);
    take(object, "onGoingTutorial", onGoingTutorial);
    take(object, "timeNextDiamondRefillAvailable", timeNextDiamondRefillAvailable);
}

void GameState::readSettings(const Value& text) {
    try {
        _settings = platform::unserialize<settings::Settings>(textOf(text));
    } catch (const RecordReadError& e) {
        traceAt(std::string("Cannot Unserialize settings: ") + e.what());
        return;
    }
    if (settingsHook()) settingsHook()(_settings);
}

void GameState::readScenarios(const Value& text) {
    try {
        scenariosIdleInfo = platform::unserialize<ScenarioRecords>(textOf(text));
    } catch (const RecordReadError& e) {
        traceAt(std::string("Cannot Unserialize ScenariosIdleInfo: ") + e.what());
    }
}

void GameState::readLegacy(const Value& text) {
    MemberRecords legacy;
    try {
        legacy = platform::unserialize<MemberRecords>(textOf(text));
    } catch (const RecordReadError& e) {
        traceAt(std::string("Cannot Unserialize Legacy idleInfo: ") + e.what());
        return;
    }
    if (!legacy.empty()) scenariosIdleInfo.insert_or_assign(_currentScenario, std::move(legacy));
    hasLegacyIdleInfo = false;
    idleInfo = MemberRecords();
}

} // namespace currentGame::gamestate
