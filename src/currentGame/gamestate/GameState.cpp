/*
 * Converts the lasting game record to and from a stored value and keeps the member records of each
 * scenario. Writing puts every field under a fixed key; reading takes the plain values first, then
 * the settings, the scenario records and finally the older single-scenario layout. Damage is
 * contained: a value that cannot be read is traced and the one in memory stays, so one bad entry
 * does not cost the player the others.
 */
#include "currentGame/gamestate/GameState.h"

#include "platform/RecordText.h"
#include "platform/Trace.h"

#include <limits>
#include <source_location>

namespace currentGame::gamestate {

using platform::RecordCodec;
using platform::RecordReadError;
using platform::Value;

namespace {

// The hook belongs to no single state: all GameState objects share it, including those from
// createFresh. Being a local static, it exists from the first call, whichever code calls first.
std::function<void(const settings::Settings&)>& settingsHook() {
    static std::function<void(const settings::Settings&)> hook;
    return hook;
}

// Throws the same error type as the decoders, so one catch in the callers covers both a wrong kind
// and unreadable text. The reference lives only as long as the value.
const std::string& textOf(const Value& value) {
    if (const auto* text = value.asText()) return *text;
    throw RecordReadError(std::string("expected a text, found ") + platform::kindName(value.kind()));
}

// Takes one stored value through its codec; a value of the wrong kind keeps the previous one.
// Returns the reason when it was refused.
template <class F>
std::optional<std::string> take(const platform::Fields& object, const char* key, F& target) {
    const Value* value = object.find(key);
    // A missing key is no refusal: the target keeps its value and nothing is reported, so records
    // lacking some keys still load.
    if (!value) return std::nullopt;
    try {
        // Decoding goes into a separate object, because a decoder that throws halfway would
        // otherwise leave the target partly overwritten.
        F fresh{};
        RecordCodec<F>::decode(*value, fresh);
        target = std::move(fresh);
    } catch (const RecordReadError& e) {
        return e.what();
    }
    return std::nullopt;
}

BattleInProgress battleFrom(const Value& value) {
    const auto* record = value.asRecord();
    if (!record)
        throw RecordReadError(std::string("expected a record, found ") + platform::kindName(value.kind()));
    BattleInProgress battle;
    for (auto [name, field] :
         {std::pair{"attacker", &battle.attacker}, std::pair{"defender", &battle.defender},
          std::pair{"province", &battle.province}}) {
        // All three texts are required; with one missing or of another kind the whole battle is
        // refused, not filled in partly.
        const Value* v = record->fields.find(name);
        if (!v || !v->asText()) throw RecordReadError(std::string("the battle lacks the text ") + name);
        *field = *v->asText();
    }
    return battle;
}

} // namespace

GameState::GameState() {
    // The current scenario is still empty here, so the call does not return early and also creates
    // the member map of the tutorial scenario.
    set_currentScenario(TUTORIAL_SCENARIO);
}

std::shared_ptr<zentho::gamestate::IGameState> GameState::createFresh() const {
    // The new state starts from the defaults; the source name, refusal handler and loaded values
    // of this one are not carried over.
    return std::make_shared<GameState>();
}

// The default argument for the location is evaluated at the call, so the trace names the line that
// found the damage, not this function. The handler gets the shorter message, without source name
// and position.
void GameState::traceDamage(const std::string& message, const std::string& reason,
                            std::source_location where) const {
    std::string file = where.file_name();
    // Keeps only what follows the last slash: "a/b/GameState.cpp" becomes "GameState.cpp".
    if (auto slash = file.find_last_of('/'); slash != std::string::npos) file.erase(0, slash + 1);
    platform::trace(message + " in " + _source + " (" + reason + ") [" + file + ":" +
                    std::to_string(where.line()) + "]");
    if (_onRefusal) _onRefusal(message + " (" + reason + ")");
}

void GameState::setOnSettingsRead(std::function<void(const settings::Settings&)> hook) {
    settingsHook() = std::move(hook);
}

const std::string& GameState::set_currentScenario(const std::string& id) {
    if (id == _currentScenario) return _currentScenario;
    // The map is created before the id becomes current, and records already present for the
    // scenario are left as they are.
    if (scenariosIdleInfo.find(id) == scenariosIdleInfo.end()) scenariosIdleInfo.emplace(id, MemberRecords());
    _currentScenario = id;
    return _currentScenario;
}

void GameState::countPlaySession() {
    // Stopping at the limit avoids signed overflow, which is undefined behaviour.
    if (_playSessions < std::numeric_limits<long long>::max()) ++_playSessions;
}

MemberRecords& GameState::getScenarioIdleInfo(const std::string& id) {
    auto it = scenariosIdleInfo.find(id);
    if (it == scenariosIdleInfo.end()) it = scenariosIdleInfo.emplace(id, MemberRecords()).first;
    // The ordered map's iterators give only const access through the arrow; value() is the way to
    // a changeable element.
    return it.value();
}

Value GameState::toObject() const {
    platform::Record out;
    auto& f = out.fields;
    // One slot for each key set below; keep the number in step when a key is added.
    f.reserve(21);
    f.set("maxScore", _maxScore);
    f.set("coins", _coins);
    f.set("market", _market);
    f.set("firstPlay", _firstPlay);
    f.set("team", _team);
    f.set("playSessions", _playSessions);
    f.set("adsEnabled", _adsEnabled);
    // The settings and both member record maps go in as serialized text inside the record. The
    // reading side therefore passes them through textOf and unserialize instead of take.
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
        // An explicit null tells the reader to clear the battle, whereas a missing key would leave
        // an earlier one in place.
        f.set("battleInProgress", Value());
    }
    f.set("invadingFromScenario", platform::toValue(invadingFromScenario));
    f.set("unlockedScenarios", platform::toValue(unlockedScenarios));
    f.set("premiumCoins", premiumCoins);
    f.set("onGoingTutorial", onGoingTutorial);
    f.set("timeNextDiamondRefillAvailable", timeNextDiamondRefillAvailable);
    return out;
}

// The order matters. The plain values bring the current scenario and the legacy flag that
// readLegacy depends on, and readScenarios replaces the whole map, so it must run before
// readLegacy adds to it.
void GameState::fromObject(const Value& object) {
    const platform::Fields* fields = nullptr;
    if (const auto* record = object.asRecord())
        fields = &record->fields;
    else if (const auto* map = object.asMap())
        fields = &map->entries;
    if (!fields) {
        traceDamage("Nothing taken from the saved game",
                    std::string("its payload is of kind ") + platform::kindName(object.kind()) +
                        " instead of a record; the values in memory stay");
        return;
    }
    takePlainValues(*fields);
    if (const Value* v = fields->find("settings")) readSettings(*v);
    if (const Value* v = fields->find("scenariosIdleInfo")) readScenarios(*v);
    if (const Value* v = fields->find("idleInfo"); v && hasLegacyIdleInfo) readLegacy(*v);
}

void GameState::takePlainValues(const platform::Fields& object) {
    // Refusals are collected and reported at the end, so the remaining keys are taken whatever
    // happens to one of them.
    std::vector<std::pair<const char*, std::string>> refused;
    auto takeKey = [&](const char* key, auto& target) {
        if (auto reason = take(object, key, target)) refused.emplace_back(key, std::move(*reason));
    };
    takeKey("maxScore", _maxScore);
    takeKey("coins", _coins);
    takeKey("market", _market);
    takeKey("firstPlay", _firstPlay);
    takeKey("team", _team);
    // A count of sessions below zero is no count: refused like a value of the wrong kind.
    long long sessions = _playSessions;
    // Read into a local first, so that a negative count never reaches the field: with 5 in memory
    // and -2 stored, 5 stays and the refusal is traced.
    if (auto reason = take(object, "playSessions", sessions))
        refused.emplace_back("playSessions", std::move(*reason));
    else if (sessions < 0)
        refused.emplace_back("playSessions", "a count cannot be negative");
    else
        _playSessions = sessions;
    takeKey("adsEnabled", _adsEnabled);
    takeKey("alreadyRated", alreadyRated);
    takeKey("initialSessionDate", initialSessionDate);
    // Goes through set_currentScenario instead of takeKey so that the scenario gets its member
    // map.
    if (const Value* v = object.find("currentScenario")) {
        if (const auto* id = v->asText())
            set_currentScenario(*id);
        else
            refused.emplace_back("currentScenario",
                                 std::string("expected a text, found ") + platform::kindName(v->kind()));
    }
    takeKey("hasLegacyIdleInfo", hasLegacyIdleInfo);
    takeKey("processLegacySavegame", processLegacySavegame);
    if (const Value* v = object.find("battleInProgress")) {
        try {
            // Null clears the battle. When battleFrom throws, the assignment has not happened and
            // the previous battle stays.
            battleInProgress = v->isNull() ? std::nullopt : std::optional(battleFrom(*v));
        } catch (const RecordReadError& e) {
            refused.emplace_back("battleInProgress", e.what());
        }
    }
    takeKey("invadingFromScenario", invadingFromScenario);
    takeKey("unlockedScenarios", unlockedScenarios);
    takeKey("premiumCoins", premiumCoins);
    takeKey("onGoingTutorial", onGoingTutorial);
    takeKey("timeNextDiamondRefillAvailable", timeNextDiamondRefillAvailable);
    for (const auto& [key, reason] : refused)
        traceDamage(std::string("Saved value \"") + key + "\" ignored, the previous value is kept,", reason);
}

void GameState::readSettings(const Value& text) {
    try {
        _settings = platform::unserialize<settings::Settings>(textOf(text));
    } catch (const RecordReadError& e) {
        traceDamage("Cannot Unserialize settings", std::string(e.what()) + "; the previous settings stay");
        return;
    }
    // Reached only after a successful read, so the listener never sees settings that were refused;
    // an unset hook is skipped.
    if (settingsHook()) settingsHook()(_settings);
}

void GameState::readScenarios(const Value& text) {
    try {
        // Replaces all scenarios at once. If the stored text lacks the current scenario,
        // getScenarioIdleInfo adds its map again on demand.
        scenariosIdleInfo = platform::unserialize<ScenarioRecords>(textOf(text));
    } catch (const RecordReadError& e) {
        traceDamage("Cannot Unserialize ScenariosIdleInfo",
                    std::string(e.what()) + "; the previous member records stay");
    }
}

void GameState::readLegacy(const Value& text) {
    MemberRecords legacy;
    try {
        legacy = platform::unserialize<MemberRecords>(textOf(text));
    } catch (const RecordReadError& e) {
        traceDamage("Cannot Unserialize Legacy idleInfo",
                    std::string(e.what()) + "; it is tried again next time");
        return;
    }
    // Legacy records replace those of the current scenario, but an empty legacy map must not wipe
    // records that were just read.
    if (!legacy.empty()) scenariosIdleInfo.insert_or_assign(_currentScenario, std::move(legacy));
    // The move is done once: the cleared flag is saved with the record and keeps later reads from
    // overwriting newer progress with the old layout.
    hasLegacyIdleInfo = false;
    idleInfo = MemberRecords();
}

} // namespace currentGame::gamestate
