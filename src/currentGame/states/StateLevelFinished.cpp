/*
 * Runs the end of a battle in two steps, opening the dialog and leaving it. Opening lays out the
 * screen, lets the subclass change the campaign through `applyOutcome`, then saves and reports the
 * province. Leaving reads the game record to choose the next state, so it relies on what the first
 * step and earlier play put there. The members are held as plain pointers and are not freed here.
 */
#include "currentGame/states/StateLevelFinished.h"

#include "app/StateInitScenario.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "platform/Trace.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"

#include <algorithm>

namespace currentGame::states {

StateLevelFinished::StateLevelFinished(std::string layoutPath, Member* attacker, Member* defender,
                                       Member* winner, std::string provinceId,
                                       std::vector<mapElements::units::Unit*> destroyedUnits)
    : LayoutState(std::move(layoutPath), {{"OkButton", [this](platform::Event& e) { onOk(e); }}}),
      _attacker(attacker), _defender(defender), _winner(winner), _provinceId(std::move(provinceId)),
      _destroyedUnits(std::move(destroyedUnits)) {}

void StateLevelFinished::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    LayoutState::init(std::move(container));
    // Must come before both saves below, or they would store the campaign as it was before the
    // battle.
    applyOutcome();
    // Saved at once: a game killed after the battle must not lose what the battle decided.
    factions::FactionsManager::get_instance().saveAllStrategicInfos();
    zentho::gamestate::GameStateManager::get_instance().save();
    zentho::facades::AnalyticsFacade::get_instance().trackProvinceConquered(provinceText());
}

std::string StateLevelFinished::provinceText() const {
    const auto* province = provinces::ProvincesManager::get_instance().getProvinceById(_provinceId);
    if (!province) return "(" + _provinceId + ")";
    return province->name + "(" + _provinceId + ")";
}

void StateLevelFinished::onOk(platform::Event&) {
    leave();
}

void StateLevelFinished::leave() {
    if (_left) return;
    _left = true;
    set_exitForm(NEXT_AND_DESTROY);
    auto game = zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
    // Without a record this only traces: the code below then falls back to the tutorial scenario
    // and skips the unlock.
    if (!game) {
        platform::trace(
            "StateLevelFinished: no game record; the campaign opens without unlocking a scenario");
    } else if (_winner && _winner->cpuControlled && game->invadingFromScenario) {
        // The invasion failed: back to the scenario it started from.
        set_nextState(std::make_shared<app::StateInitScenario>(*game->invadingFromScenario));
        // Returning here keeps a lost invasion from unlocking the current scenario.
        return;
    }
    std::string scenarioId = game ? game->get_currentScenario() : std::string(scenarios::Scenario::TUTORIAL);
    // The search keeps each id from being added twice: finishing another battle in an already
    // unlocked scenario adds, reports and saves nothing here.
    if (game && std::find(game->unlockedScenarios.begin(), game->unlockedScenarios.end(), scenarioId) ==
                    game->unlockedScenarios.end()) {
        zentho::facades::AnalyticsFacade::get_instance().trackPageView("unlockedScenario/" + scenarioId);
        game->unlockedScenarios.push_back(scenarioId);
        zentho::gamestate::GameStateManager::get_instance().save();
    }
    // The human side goes on to the campaign: a computer attacker against a human defender gives
    // the defender. With two human members the attacker is taken.
    Member* player = _attacker && _attacker->cpuControlled ? _defender : _attacker;
    set_nextState(std::make_shared<StateStrategicBackground>(player, scenarios::Scenario::get(scenarioId)));
}

} // namespace currentGame::states
