#pragma once

// One run of the program over a saved game, headless and on the hand-driven clock, from the
// scenario start to the campaign running beneath a stand-in for its map screen. A restart is a new
// process: every singleton is dropped, the tables are read again and the saved game is loaded.

#include "app/Singletons.h"
#include "app/StateInitScenario.h"
#include "currentGame/config/IdleResourcesConfig.h"
#include "currentGame/config/ScenariosConfig.h"
#include "currentGame/config/UnitsConfig.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/factions/FactionsManager.h"
#include "currentGame/factions/info/StrategicInfo.h"
#include "currentGame/gameController/GameController.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/provinces/ProvincesManager.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "platform/Services.h"
#include "platform/tween/Tweener.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/statelib/StateManager.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace campaign_tool {

using currentGame::factions::FactionMember;
using zentho::statelib::State;
using zentho::statelib::StatePtr;

// What happens to a computer attack on the player.
enum class PlayerDefence {
    // Dropped by the no-attack cheat: the campaign goes on at once.
    DROPPED,
    // Fought as a battle on the province's map, the player's side played by the headless battle
    // driver (DefenceBattle.h); the run saves, fights it and starts again over the save.
    FOUGHT_BY_BATTLE_AI,
};

inline std::shared_ptr<currentGame::gamestate::GameState> record() {
    return zentho::gamestate::GameStateManager::get_instance()
        .get_gameStateAs<currentGame::gamestate::GameState>();
}

// Stands for the campaign map screen: stays current until a defence sets its exit code.
class StandInMap : public State {
public:
    int update() override { return get_exitForm(); }
};

// Where the campaign leaves for the defence of the player's province: nothing runs until the
// battle has been fought apart and the campaign started again.
class StandInDefence : public State {
public:
    int update() override { return CONTINUE; }
};

// Stands for the battle of an invasion that the scenario start asks for (the player's landing on
// a scenario it holds nothing of): the player wins it, takes the province and returns to the
// campaign, as the victory dialog would.
class StandInLanding : public State {
public:
    StandInLanding(FactionMember* player, std::string province)
        : _player(player), _province(std::move(province)) {}
    int update() override {
        auto game = record();
        currentGame::provinces::ProvincesManager::get_instance().assignProvince(_player, _province);
        const std::string scenario = game->get_currentScenario();
        if (std::find(game->unlockedScenarios.begin(), game->unlockedScenarios.end(), scenario) ==
            game->unlockedScenarios.end()) {
            game->unlockedScenarios.push_back(scenario);
            zentho::gamestate::GameStateManager::get_instance().save();
        }
        set_nextState(std::make_shared<currentGame::states::StateStrategicBackground>(
            _player, currentGame::scenarios::Scenario::get(scenario)));
        return NEXT_AND_DESTROY;
    }

private:
    FactionMember* _player;
    std::string _province;
};

class CampaignRun {
public:
    CampaignRun(std::shared_ptr<platform::ManualClock> clock, double frameMs, PlayerDefence defence)
        : _clock(std::move(clock)), _frameMs(frameMs), _defence(defence) {}
    ~CampaignRun() { end(); }

    // A new process over the saved game: the scenario start, then frames until the campaign runs
    // beneath its map. `restored` runs once the members are restored from the save, before any of
    // them advances. False (with `error`) when the campaign never gets there.
    bool start(const std::string& scenarioId, std::uint64_t seed,
               const std::function<void()>& restored = {}) {
        end();
        resetSingletons();
        _clock->setProgramMs(0); // a new process's program clock
        platform::Services::setClock(_clock);
        platform::Services::setRandom(std::make_shared<platform::SeededRandom>(seed));
        using namespace currentGame::config;
        ScenariosConfig::get_instance().load(ScenariosConfig::PATH);
        UnitsConfig::get_instance().load(UnitsConfig::PATH);
        IdleResourcesConfig::get_instance().load(IdleResourcesConfig::PATH);
        installStandIns();
        zentho::gamestate::GameStateManager::get_instance().init(
            std::make_shared<currentGame::gamestate::GameState>());
        auto first = std::make_shared<app::StateInitScenario>(scenarioId);
        _root = std::make_shared<platform::Sprite>();
        _manager = std::make_unique<zentho::statelib::StateManager>(_root.get());
        _manager->init(first, zentho::gamestate::GameStateManager::get_instance().get_gameState(), false);
        bool wasRestored = false;
        for (int i = 0; i < 10 && !campaignUnderMap(); ++i) {
            frame();
            if (!wasRestored && std::dynamic_pointer_cast<currentGame::states::StateStrategicBackground>(
                                    _manager->currentState())) {
                wasRestored = true;
                if (restored) restored();
            }
        }
        if (!campaignUnderMap()) {
            error = "the campaign of " + scenarioId + " did not start beneath its map";
            return false;
        }
        return true;
    }

    // One frame: the tweener, then the states, as the frame loop does.
    void frame() {
        _clock->advanceMs(_frameMs);
        platform::Tweener::instance().advanceTime(_frameMs / 1000.0);
        _manager->update();
    }

    // The program is suspended: the campaign writes the saved game (on disk when this returns).
    void deactivate() {
        platform::Event event("deactivate");
        _manager->onDeactivate(event);
        zentho::gamestate::GameStateManager::finishSaves();
    }

    // The process ends: nothing more is saved, and the store is closed.
    void end() {
        _manager.reset();
        _root.reset();
        zentho::gamestate::GameStateManager::finishSaves();
        zentho::gamestate::GameStateManager::resetInstance();
    }

    bool campaignUnderMap() const {
        if (!_manager || !std::dynamic_pointer_cast<StandInMap>(_manager->currentState())) return false;
        for (const auto& s : _manager->stack())
            if (std::dynamic_pointer_cast<currentGame::states::StateStrategicBackground>(s)) return true;
        return false;
    }

    FactionMember* player() const {
        return currentGame::factions::FactionsManager::get_instance().get_primaryPlayer();
    }
    double frameMs() const { return _frameMs; }

    // Every singleton dropped, as at the start of a process; also before this one ends, so none
    // outlives another it still points at.
    static void resetSingletons() {
        app::resetSingletons();
        currentGame::media::MediaPlayer::reset();
        currentGame::gameController::GameController::reset();
        zentho::facades::LocalNotificationsFacade::reset();
    }

    // The defence the campaign left for, once it has (battle-AI mode): attacker and province.
    bool defencePending() const {
        return _pendingDefence.attacker && _manager &&
               std::dynamic_pointer_cast<StandInDefence>(_manager->currentState());
    }
    struct PendingDefence {
        FactionMember* attacker = nullptr;
        std::string province;
    };
    PendingDefence takeDefence() { return std::exchange(_pendingDefence, {}); }

    std::string error;
    // Defences the map was asked to fight although they should have been dropped, or that no
    // battle could be built for.
    std::vector<std::string> unexpectedDefences;

private:
    void installStandIns() {
        using currentGame::states::StateStrategicBackground;
        StateStrategicBackground::setMapScreen(
            {[](FactionMember*, currentGame::scenarios::Scenario*, bool) {
                 return std::make_shared<StandInMap>();
             },
             [this](State& map, FactionMember*, FactionMember* attacker, FactionMember*,
                    const std::string& province) {
                 if (_defence == PlayerDefence::DROPPED || !attacker) {
                     unexpectedDefences.push_back((attacker ? attacker->id : "?") + " on " + province);
                     return;
                 }
                 _pendingDefence = {attacker, province};
                 map.set_nextState(std::make_shared<StandInDefence>());
                 map.set_exitForm(State::NEXT_AND_DESTROY);
             }});
        app::StateInitScenario::setBattleBuilder(
            [](FactionMember* player, std::vector<FactionMember*> attackers, std::vector<FactionMember*>,
               const std::string& province) -> StatePtr {
                if (attackers.empty() || attackers.front() != player) return nullptr;
                return std::make_shared<StandInLanding>(player, province);
            });
    }

    std::shared_ptr<platform::ManualClock> _clock;
    double _frameMs;
    PlayerDefence _defence;
    PendingDefence _pendingDefence;
    std::shared_ptr<platform::Sprite> _root;
    std::unique_ptr<zentho::statelib::StateManager> _manager;
};

} // namespace campaign_tool
