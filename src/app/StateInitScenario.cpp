/*
 * Takes a scenario from its id to the first screen of play. The constructor settles the id and
 * writes it to the saved record, `init` starts loading the scenario's tables, and their completion
 * raises `_inited`, which `update` waits for. `update` then goes to the difficulty dialog or
 * assigns the provinces and picks between a battle and the campaign map. The global tables have to
 * be loaded before a state is constructed, because the id is looked up at once.
 */
#include "app/StateInitScenario.h"

#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/idle/IdleEngine.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/StateSelectDifficulty.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "platform/Trace.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"

namespace app {

using currentGame::factions::FactionsManager;
using currentGame::gamestate::GameState;
using currentGame::provinces::ProvincesManager;
using currentGame::scenarios::Scenario;

namespace {

// A local static is created on first use, so a builder can be installed at any time, even during
// static initialisation. Until then it is an empty function, which `battle` checks for.
StateInitScenario::BattleBuilder& battleBuilder() {
    static StateInitScenario::BattleBuilder builder;
    return builder;
}

std::shared_ptr<GameState> record() {
    return zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<GameState>();
}

void trackPage(const std::string& page) {
    zentho::facades::AnalyticsFacade::get_instance().trackPageView(page);
}

// The owner of this province answers two questions: with none, the scenario's states are still
// fresh; with anyone but the player, the player has yet to win a foothold.
constexpr const char* FIRST_PROVINCE = "P1";

} // namespace

// A later call replaces the earlier builder, and an empty one brings back the fallback to the
// campaign.
void StateInitScenario::setBattleBuilder(BattleBuilder builder) {
    battleBuilder() = std::move(builder);
}

const std::vector<std::string>& StateInitScenario::EXPEDITIONARY_UNITS() {
    // Repeated names are meant: each entry creates one unit, so this army is one general and three
    // soldiers.
    static const std::vector<std::string> units = {"GENERAL", "SOLDIER", "SOLDIER", "SOLDIER"};
    return units;
}

StateInitScenario::StateInitScenario(std::string scenarioId, bool showSelectDifficulty)
    : _scenarioId(std::move(scenarioId)), _showSelectDifficulty(showSelectDifficulty) {
    // The fallback comes before the record is touched, so the comparisons below and the saved
    // record see only the id that will be loaded.
    if (!Scenario::get(_scenarioId)) {
        platform::trace("Scenario \"" + _scenarioId + "\" is not in assets/config/Scenarios.csv; \"" +
                        Scenario::TUTORIAL + "\" is loaded instead");
        _scenarioId = Scenario::TUTORIAL;
    }
    auto game = record();
    if (!game) return;
    // A run that ended in the middle of an invasion comes back into the invaded scenario: the
    // scenario the player came from is still the one recorded, not the invaded one.
    const bool resumingInvasion = game->invadingFromScenario && _scenarioId == game->get_currentScenario();
    // Read before the current scenario is overwritten below. Going from "MAIN" to "A" notes "MAIN"
    // as the origin. If the run ends during that invasion, the record holds "A" as current and
    // "MAIN" as origin, and reopening "A" yields "MAIN" again instead of "A".
    _comingFromScenario = resumingInvasion ? *game->invadingFromScenario : game->get_currentScenario();
    // A mark left from an earlier invasion would make a later plain reopening look like a resumed
    // one.
    if (!resumingInvasion) game->invadingFromScenario.reset();
    game->set_currentScenario(_scenarioId);
    zentho::gamestate::GameStateManager::get_instance().save();
}

StateInitScenario::~StateInitScenario() {
    stopListening();
}

void StateInitScenario::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    State::init(std::move(container));
    trackPage("loadScenario/" + _scenarioId);
    _scenario = Scenario::get(_scenarioId);
    if (!_scenario) {
        // `_inited` stays false on this path, so `update` goes on returning CONTINUE.
        platform::trace("Scenario \"" + _scenarioId +
                        "\" cannot be loaded: assets/config/Scenarios.csv holds no such row");
        return;
    }
    // Both the flag and the listener are set before `loadConfig`, because completion may arrive
    // inside that call and `stopListening` acts only when the flag is up.
    _listening = true;
    _scenario->addEventListener(Scenario::EVENT_COMPLETE, this, &StateInitScenario::onScenarioLoaded);
    _scenario->loadConfig();
}

void StateInitScenario::onScenarioLoaded(platform::Event&) {
    stopListening();
    _inited = true;
}

// The flag makes repeated calls harmless: completion, `destroy` and the destructor all come here,
// and only the first one after `init` removes the listener.
void StateInitScenario::stopListening() {
    if (!_listening || !_scenario) return;
    _listening = false;
    _scenario->removeEventListener(Scenario::EVENT_COMPLETE, this, &StateInitScenario::onScenarioLoaded);
}

void StateInitScenario::destroy() {
    stopListening();
    State::destroy();
}

int StateInitScenario::update() {
    if (!_inited) return CONTINUE;
    // The dialog is opened before any province is assigned; that work is left to a state created
    // without the flag.
    if (_showSelectDifficulty) {
        set_nextState(std::make_shared<currentGame::states::StateSelectDifficulty>());
        return NEXT_AND_DESTROY;
    }
    assignProvinces(_scenarioId);
    auto next = chooseNextState();
    if (!next) {
        // Lowering the flag also keeps the provinces from being assigned again on every frame.
        _inited = false; // traced; nothing more to try
        return CONTINUE;
    }
    set_nextState(std::move(next));
    return NEXT_AND_DESTROY;
}

void StateInitScenario::assignProvinces(const std::string& scenarioId) {
    auto& factions = FactionsManager::get_instance();
    auto& provinces = ProvincesManager::get_instance();
    // The order matters: the old states are dropped and the provinces assigned in advance before
    // the members' states are initialised. The check on the first province then shows whether that
    // left the map without owners, in which case the advance assignment is repeated.
    factions.resetAllStrategicInfos();
    factions.preAssignProvinces();
    factions.initAllStrategicInfos();
    // A scenario never saved before: the members' fresh states own nothing yet.
    if (!provinces.getOwner(FIRST_PROVINCE)) factions.preAssignProvinces();
    for (auto* province : provinces.allProvincesIterator()) {
        // Owners found so far are kept; the table's initial owner only fills the gaps.
        if (provinces.getOwner(province->id)) continue;
        if (auto* owner = factions.getMemberByName(province->initialOwner)) {
            provinces.assignProvince(owner, province->id, false);
            if (owner->strategicInfo) owner->strategicInfo->save();
        } else {
            platform::trace("Province " + province->id + " names no member \"" + province->initialOwner +
                            "\" of scenario " + scenarioId + " as its owner; it stays without one");
        }
        // Reported for each province that reached this point without an owner, whether or not the
        // table then supplied one.
        trackPage("bugs/Province-Without-Owner-Bug");
    }
    // Record pointers taken before this call may be out of date, which is why `chooseNextState`
    // fetches its own afterwards.
    zentho::gamestate::GameStateManager::get_instance().load();
}

zentho::statelib::StatePtr StateInitScenario::chooseNextState() {
    auto& factions = FactionsManager::get_instance();
    auto& provinces = ProvincesManager::get_instance();
    auto game = record();
    Member* player = factions.get_primaryPlayer();
    if (!player) {
        platform::trace("Scenario " + _scenarioId + " has no member \"player1\"; the campaign cannot start");
        return nullptr;
    }
    // A pending battle comes before the foothold check, so a resumed run goes back to the recorded
    // battle and hands out no new army.
    if (game->battleInProgress) {
        // Copied, so the province name passed on by reference does not depend on the record
        // staying unchanged while the next screen is built.
        const auto battleRecord = *game->battleInProgress;
        return battle(player, factions.getMemberByName(battleRecord.attacker),
                      factions.getMemberByName(battleRecord.defender), battleRecord.province);
    }
    Member* firstOwner = provinces.getOwner(FIRST_PROVINCE);
    // Also true when the province has no owner; `battle` then gets a null defender and falls back
    // to the campaign.
    if (firstOwner != player) {
        trackPage("bugs/Expeditionary-Units-Bug");
        if (player->strategicInfo && player->strategicInfo->idleEngine)
            for (const auto& unit : EXPEDITIONARY_UNITS())
                player->strategicInfo->idleEngine->forceProductCreation(unit);
        // Marked and saved before the battle opens, so that a run ending in the middle of it is
        // recognised by the constructor next time.
        game->invadingFromScenario = _comingFromScenario;
        zentho::gamestate::GameStateManager::get_instance().save();
        return battle(player, player, firstOwner, FIRST_PROVINCE);
    }
    return std::make_shared<currentGame::states::StateStrategicBackground>(player, _scenario, true);
}

zentho::statelib::StatePtr StateInitScenario::battle(Member* player, Member* attacker, Member* defender,
                                                     const std::string& provinceId) {
    // Either side can be null when a recorded name matches no member of this scenario, and the
    // builder is called only with both present. Each side goes in as a list of one.
    if (battleBuilder() && attacker && defender)
        return battleBuilder()(player, {attacker}, {defender}, provinceId);
    // Until the battle screen is part of the game the campaign goes on instead; the saved game
    // keeps the pending battle until the campaign writes the record again.
    platform::trace("The battle for " + provinceId + " (" + (attacker ? attacker->id : "nobody") +
                    " against " + (defender ? defender->id : "nobody") +
                    ") cannot be shown; the campaign starts instead");
    return std::make_shared<currentGame::states::StateStrategicBackground>(player, _scenario, true);
}

} // namespace app
