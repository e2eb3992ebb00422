/*
 * Turns a tap on one of four buttons into a fresh campaign. The layout callbacks lead to onChoose,
 * which maps the button's name to a mode and passes it to selectDifficulty. There the shared game
 * record is reset and saved, the campaign state becomes the next one, and the exit form closes the
 * screen.
 */
#include "currentGame/states/StateSelectDifficulty.h"

#include "currentGame/factions/FactionsManager.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/scenarios/Scenario.h"
#include "currentGame/states/StateStrategicBackground.h"
#include "currentGame/tutorial/TutorialManager.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/display/DisplayObject.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"

namespace currentGame::states {

using gamestate::GameState;
using settings::DifficultyMode;

namespace {

// Looked up anew at each call, since init may reset the manager between two uses. Callers test the
// result for null.
std::shared_ptr<GameState> record() {
    return zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<GameState>();
}

} // namespace

StateSelectDifficulty::StateSelectDifficulty()
    : LayoutState(LAYOUT, [this] {
          // The lambda runs in place because the base constructor takes the finished map.
          zentho::controller::LayoutController::Callbacks callbacks;
          for (const char* button : {"EasyButton", "NormalButton", "HardButton", "IronManButton"})
              callbacks[button] = [this](platform::Event& event) { onChoose(event); };
          return callbacks;
      }()) {}

DifficultyMode StateSelectDifficulty::modeForButton(const std::string& buttonName) {
    if (buttonName == "NormalButton") return DifficultyMode::DIFFICULT_NORMAL;
    if (buttonName == "HardButton") return DifficultyMode::DIFFICULT_HARD;
    if (buttonName == "IronManButton") return DifficultyMode::DIFFICULT_IRONMAN;
    // "EasyButton" ends here too, and so does the empty name that onChoose passes when the event's
    // target is no display object.
    return DifficultyMode::DIFFICULT_EASY;
}

void StateSelectDifficulty::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    LayoutState::init(std::move(container));
    auto& manager = zentho::gamestate::GameStateManager::get_instance();
    // A run that started the tutorial here and ended before a choice starts over from scratch.
    if (auto game = record(); game && game->onGoingTutorial) manager.reset();
    // The record is fetched a second time because the reset above may have replaced it.
    if (auto game = record(); game && game->get_firstPlay())
        tutorial::TutorialManager::get_instance().start();
    tutorial::TutorialStepEvent::send(tutorial::TutorialStepEvent::STEP_INTRO);
}

void StateSelectDifficulty::onChoose(platform::Event& event) {
    std::string name;
    if (auto* target = dynamic_cast<platform::DisplayObject*>(event.target())) name = target->name();
    selectDifficulty(modeForButton(name));
}

void StateSelectDifficulty::selectDifficulty(DifficultyMode mode) {
    auto game = record();
    if (!game) {
        platform::trace("StateSelectDifficulty: no game record; the choice is ignored");
        // _exitForm stays as it was, so an ignored choice does not close the screen.
        return;
    }
    auto& factions = factions::FactionsManager::get_instance();
    game->get_settings().difficulty = mode;
    set_nextState(std::make_shared<StateStrategicBackground>(
        factions.get_primaryPlayer(), scenarios::Scenario::get(scenarios::Scenario::TUTORIAL)));
    game->idleInfo.clear();
    game->scenariosIdleInfo.clear();
    game->set_currentScenario(scenarios::Scenario::TUTORIAL);
    game->battleInProgress.reset();
    game->invadingFromScenario.reset();
    game->unlockedScenarios = {scenarios::Scenario::TUTORIAL};
    factions.resetAllStrategicInfos();
    factions.preAssignProvinces();
    game->set_firstPlay(false);
    // The clock counts seconds and the date takes milliseconds: 1.5 s becomes 1500.
    game->initialSessionDate = platform::Date{platform::Services::clock().wallSeconds() * 1000.0};
    zentho::facades::AnalyticsFacade::get_instance().trackPageView(std::string("chooseDifficulty/") +
                                                                   settings::name(mode));
    // Saved after the record's fields are set, so that the stored run already holds the mode, the
    // single unlocked scenario and a false firstPlay.
    zentho::gamestate::GameStateManager::get_instance().save();
    factions.initAllStrategicInfos();
    tutorial::TutorialStepEvent::send(tutorial::TutorialStepEvent::STEP_CHOSE_DIFFICULTY);
    // Straight into the field: the fade rule of set_exitForm is for dialogs over a screen.
    _exitForm = NEXT_AND_DESTROY;
}

} // namespace currentGame::states
