/*
 * Drives the tutorial from a table of steps, each with its text, the steps that may follow, those
 * it closes, those it ignores and the spots to point at. After start has put up a view and entered
 * the intro, onUnlock checks each reported step against the current row and moves on, ignores it,
 * or suspends the tutorial until the current step is reported again. Each step is entered through
 * loadNextStep, which updates the view and tracks the step. Screens register the positions of the
 * spots separately, and the last step stops the run.
 */
#include "currentGame/tutorial/TutorialManager.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/settings/StaticSettings.h"
#include "currentGame/tutorial/TutorialStepEvent.h"
#include "currentGame/tutorial/TutorialView.h"
#include "platform/Trace.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/gamestate/GameStateManager.h"

#include <algorithm>

namespace currentGame::tutorial {

namespace {

// A local static is built at the first call, so it doesn't depend on the order in which globals
// are initialised.
std::unique_ptr<TutorialManager>& slot() {
    static std::unique_ptr<TutorialManager> instance;
    return instance;
}

using E = TutorialStepEvent;
using C = TutorialCoordinate;

tsl::ordered_map<std::string, TutorialStepRow> stepTable() {
    tsl::ordered_map<std::string, TutorialStepRow> t;
    auto add = [&t](const char* step, std::string text, bool visible, std::vector<std::string> next,
                    std::vector<std::string> invalidates, std::vector<std::string> ignore,
                    std::vector<C> highlights) {
        // The fixed false is the shown flag; loadNextStep raises it when a later step closes this
        // one.
        t[step] = TutorialStepRow{std::move(text),        visible,           std::move(next),      false,
                                  std::move(invalidates), std::move(ignore), std::move(highlights)};
    };
    add(E::STEP_INTRO,
        "Welcome to Velquist, commander! First choose how hard the road ahead will be: Easy or Normal is "
        "best for a first campaign.",
        true, {E::STEP_CHOSE_DIFFICULTY}, {}, {}, {});
    add(E::STEP_CHOSE_DIFFICULTY, "", false, {E::STEP_LOAD_TUTORIAL_MAP}, {}, {}, {});
    // Tapping P2 on the map reports STEP_READY_TO_ATTACK_P2, which can't follow yet. Without the
    // ignore entry that tap would suspend the step and hide its hands.
    add(E::STEP_LOAD_TUTORIAL_MAP,
        "This is the map of the realm. The blue castle is yours: tap it to see what you can do there.", true,
        {E::STEP_OPEN_CASTLE_POPUP, E::STEP_ATTACK_P2}, {}, {E::STEP_READY_TO_ATTACK_P2}, {C::FIRST_CASTLE});
    // STEP_ATTACK_P2 may follow here too, so a player who attacks at once skips the castle lessons
    // and the tutorial keeps up.
    add(E::STEP_OPEN_CASTLE_POPUP, "Tap the castle once more, or the pickaxe button, to manage your domain.",
        true, {E::STEP_OPEN_CASTLE, E::STEP_ATTACK_P2}, {}, {},
        {C::FIRST_CASTLE, C::INFRASTRUCTURE_DETAIL_BUTTON});
    add(E::STEP_OPEN_CASTLE,
        "Gold comes from your buildings, and they earn more once upgraded. Upgrade the mine.", true,
        {E::STEP_BUY_GOLD_MINE, E::STEP_CLOSE_TABS}, {E::STEP_LOAD_TUTORIAL_MAP}, {}, {C::ROCK_MINE});
    add(E::STEP_BUY_GOLD_MINE, "Well done! Your gold now flows steadily. Time to raise an army.", true,
        {E::STEP_FACTORY_TAB, E::STEP_CLOSE_TABS}, {E::STEP_OPEN_CASTLE},
        {E::STEP_ARMY_TAB, E::STEP_TRAIN_TAB}, {C::FACTORY_TAB});
    add(E::STEP_FACTORY_TAB, "Each building unlocks different units. Upgrade the town to unlock peasants.",
        true, {E::STEP_UNLOCK_PEASANT, E::STEP_CLOSE_TABS}, {E::STEP_BUY_GOLD_MINE}, {}, {C::TOWN});
    add(E::STEP_UNLOCK_PEASANT, "Splendid! Your town can train peasants now.", true,
        {E::STEP_TRAIN_TAB, E::STEP_CLOSE_TABS}, {E::STEP_FACTORY_TAB},
        {E::STEP_ARMY_TAB, E::STEP_FACTORY_TAB}, {C::TRAIN_TAB});
    add(E::STEP_TRAIN_TAB, "Tap the peasant to train one. Up to five more can wait in the queue.", true,
        {E::STEP_TRAIN_PEASANT, E::STEP_CLOSE_TABS}, {E::STEP_UNLOCK_PEASANT}, {}, {C::BUILD_PEASANT});
    add(E::STEP_TRAIN_PEASANT,
        "Training takes time: cheap basic units are soon ready, advanced ones take longer.", true,
        {E::STEP_TRAINED_PEASANT, E::STEP_CLOSE_TABS}, {E::STEP_TRAIN_TAB}, {}, {});
    add(E::STEP_TRAINED_PEASANT, "Your first unit is ready! Have a look at your army.", true,
        {E::STEP_ARMY_TAB, E::STEP_CLOSE_TABS}, {E::STEP_TRAIN_PEASANT},
        {E::STEP_FACTORY_TAB, E::STEP_TRAIN_TAB}, {C::ARMY_TAB});
    add(E::STEP_ARMY_TAB,
        "These are the units ready for combat. Some of my best soldiers will march with them.", true,
        {E::STEP_CLOSE_TABS}, {E::STEP_TRAINED_PEASANT}, {}, {C::CLOSE_TABS});
    add(E::STEP_CLOSE_TABS, "Tap an enemy castle to see how organised its army is and which units it holds.",
        true, {E::STEP_READY_TO_ATTACK_P2}, {E::STEP_ARMY_TAB}, {E::STEP_LOAD_TUTORIAL_MAP},
        {C::SECOND_CASTLE});
    add(E::STEP_READY_TO_ATTACK_P2,
        "You may attack whenever you like, but a fully organised army fights with a bonus. Attack when you "
        "are ready.",
        true, {E::STEP_ATTACK_P2}, {E::STEP_CLOSE_TABS}, {}, {C::SECOND_CASTLE, C::ATTACK_DETAIL_BUTTON});
    add(E::STEP_ATTACK_P2, "", false, {E::STEP_P2_BATTLE_LOADED}, {E::STEP_READY_TO_ATTACK_P2}, {}, {});
    add(E::STEP_P2_BATTLE_LOADED,
        "Units strike in turns until one side is defeated. The shuffle button rearranges yours.", true,
        {E::STEP_P2_READY_TO_BATTLE, E::STEP_START_P2_BATTLE}, {E::STEP_ATTACK_P2}, {}, {C::SHUFFLE});
    add(E::STEP_P2_READY_TO_BATTLE, "Good, your army is ready. Start the battle!", true,
        {E::STEP_START_P2_BATTLE}, {E::STEP_P2_BATTLE_LOADED}, {}, {C::PLAY});
    add(E::STEP_START_P2_BATTLE, "If a battle looks lost, the retreat button saves some of your units.", true,
        {E::STEP_P2_BATTLE_ENDED}, {E::STEP_P2_READY_TO_BATTLE}, {}, {});
    add(E::STEP_P2_BATTLE_ENDED, "A fine victory! You have earned my trust as a general.", true,
        {E::STEP_LOAD_TUTORIAL_MAP_WITH_P2}, {E::STEP_START_P2_BATTLE}, {}, {C::CLOSE_BATTLE});
    add(E::STEP_LOAD_TUTORIAL_MAP_WITH_P2, "Remember: upgrade, recruit, conquer. Good luck, commander!", true,
        {E::STEP_END}, {E::STEP_P2_BATTLE_ENDED}, {}, {});
    // Nothing follows: loadNextStep stops the tutorial on entering this step.
    add(E::STEP_END, "", false, {}, {E::STEP_LOAD_TUTORIAL_MAP_WITH_P2}, {}, {});
    return t;
}

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Saves at once, so the mark is kept even if the game is closed in mid-tutorial. Without a game
// state of this type nothing is written.
void markTutorialInRecord(bool onGoing) {
    auto& manager = zentho::gamestate::GameStateManager::get_instance();
    if (auto game = manager.get_gameStateAs<gamestate::GameState>()) {
        game->onGoingTutorial = onGoing;
        manager.save();
    }
}

} // namespace

TutorialManager& TutorialManager::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<TutorialManager>();
    return *s;
}

void TutorialManager::reset() {
    slot().reset();
}

TutorialManager::TutorialManager() : _steps(stepTable()) {}

TutorialManager::~TutorialManager() {
    // The listener was registered with this object's address, so it must not outlive the manager.
    _unlock.cancel();
    _fade.cancel();
}

void TutorialManager::init(const std::shared_ptr<platform::DisplayObjectContainer>& parent) {
    // Held weakly: if the container is gone when start runs, the view is made but added nowhere.
    _parent = parent;
}

// Null for a step without a row, such as STEP_MAIN_GATEWAY_OPENED. No row is added or removed
// after construction, so the pointer stays good as long as the manager.
const TutorialStepRow* TutorialManager::row(const std::string& step) const {
    auto it = _steps.find(step);
    return it == _steps.end() ? nullptr : &it->second;
}

void TutorialManager::start() {
    // Must be set before the intro is entered below, since updateView does nothing while this is
    // false.
    _started = true;
    markTutorialInRecord(true);
    settings::StaticSettings::AI_CAN_ATTACK = false;
    // A view still fading out from the last run leaves at once, so only one overlay is ever there.
    _fade.cancel();
    if (auto fading = _fadingView.lock()) fading->removeFromParent();
    _fadingView.reset();
    // Covers a start during a running tutorial, whose view hasn't begun to fade.
    if (_view) _view->removeFromParent();
    _view = std::make_shared<TutorialView>();
    if (auto parent = _parent.lock()) parent->addChild(_view);
    // Made once per run: the bus that a battle puts in place no longer carries it.
    _unlock.cancel();
    _unlock = events::MainEventDispatcher::get_instance().addEventListener(TutorialStepEvent::EVENT_UNLOCK,
                                                                           this, &TutorialManager::onUnlock);
    // Entered without waiting for a report. When the difficulty screen then sends STEP_INTRO, it
    // is already the current step and nothing changes.
    loadNextStep(TutorialStepEvent::STEP_INTRO);
}

void TutorialManager::stop() {
    markTutorialInRecord(false);
    platform::Event finished(EVENT_FINISHED);
    // Sent before the state is cleared, so at this point get_started is still true and the current
    // step still set.
    events::MainEventDispatcher::get_instance().dispatchEvent(finished);
    _started = false;
    _unlock.cancel();
    _currentStep.reset();
    _suspendedState.reset();
    if (auto view = _view) {
        // The callback holds the view weakly and uses nothing of the manager, so it neither
        // prolongs the view's life nor needs the manager to exist.
        std::weak_ptr<TutorialView> weakView = view;
        _fadingView = weakView;
        _fade = platform::Tweener::instance().to(view, 1.0, {{"alpha", 0}},
                                                 platform::TweenOptions().then([weakView] {
                                                     if (auto v = weakView.lock()) v->removeFromParent();
                                                 }));
    }
    // Dropped at once although the fade still runs: updateView no longer touches it, and a new
    // start can make its own.
    _view.reset();
}

// The order of the tests matters. Take STEP_LOAD_TUTORIAL_MAP as current: STEP_OPEN_CASTLE_POPUP
// is among its next steps and is entered, STEP_READY_TO_ATTACK_P2 is ignored, and STEP_OPEN_CASTLE
// is neither, so it suspends the tutorial. A further STEP_LOAD_TUTORIAL_MAP then resumes it.
void TutorialManager::onUnlock(platform::Event& event) {
    auto* stepEvent = dynamic_cast<TutorialStepEvent*>(&event);
    if (!stepEvent) return;
    const std::string step = stepEvent->get_step();
    platform::trace("UNLOCK?: " + _currentStep.value_or("null") + " -> " + step);
    if (_currentStep && step == *_currentStep) {
        // Entering the same step again redraws its text and hands. Without a suspension a repeated
        // report has no effect, so a screen may send its step at each show.
        if (_suspendedState == _currentStep) loadNextStep(step);
        return;
    }
    // Whatever step was reported, a tutorial without a current one begins with the intro.
    if (!_currentStep) {
        loadNextStep(TutorialStepEvent::STEP_INTRO);
        return;
    }
    const TutorialStepRow* current = row(*_currentStep);
    const TutorialStepRow* wanted = row(step);
    // A suspension doesn't block this: a valid next step moves the tutorial on and clears the
    // suspension. Steps already closed are refused, and so are steps without a row.
    if (current && wanted && contains(current->next, step) && !wanted->shown) {
        loadNextStep(step);
        return;
    }
    if (current && contains(current->ignore, step)) return;
    // The current step is kept, so its row still decides what may follow. A report without a row,
    // such as STEP_MAIN_GATEWAY_OPENED, ends up here as well.
    _suspendedState = _currentStep;
    if (_view) _view->hideHands();
}

void TutorialManager::loadNextStep(std::string step) {
    _suspendedState.reset();
    _currentStep = step;
    if (auto it = _steps.find(step); it != _steps.end()) {
        // Closed steps can no longer be entered as a next step: STEP_OPEN_CASTLE, for one, closes
        // STEP_LOAD_TUTORIAL_MAP. The map's iterators give read-only access through the arrow,
        // hence value() for the change.
        for (const auto& closed : it->second.invalidates)
            if (auto target = _steps.find(closed); target != _steps.end()) target.value().shown = true;
        updateView(it->second);
    }
    // Tracked even if the step has no row, and once more when a suspended step is resumed.
    zentho::facades::AnalyticsFacade::get_instance().trackTutorialStep("tutorial", step);
    // Comes last, so the final step is tracked too before stop clears the current one.
    if (step == LAST_STEP) stop();
}

void TutorialManager::updateView(const TutorialStepRow& stepRow) {
    if (!_started || !_view) return;
    // Spots whose position isn't known yet are left out; registerCoordinate draws again once they
    // arrive.
    std::vector<platform::Point> points;
    for (auto spot : stepRow.highlights)
        if (auto it = _spotCoordinates.find(spot); it != _spotCoordinates.end()) points.push_back(it->second);
    _view->update(stepRow.text, stepRow.visible, points);
}

void TutorialManager::registerCoordinate(TutorialCoordinate coordinate, platform::Point point) {
    // Positions reported before start are dropped, so a screen must register its spots while the
    // tutorial runs.
    if (!_started) return;
    // A newer position replaces the old one, and positions outlast the step that used them.
    _spotCoordinates[coordinate] = point;
    if (!_currentStep) return;
    // Redraws just for spots of the current step. During STEP_OPEN_CASTLE_POPUP,
    // INFRASTRUCTURE_DETAIL_BUTTON updates the view at once, while SHUFFLE is stored for later.
    if (const auto* current = row(*_currentStep);
        current && std::find(current->highlights.begin(), current->highlights.end(), coordinate) !=
                       current->highlights.end())
        updateView(*current);
}

} // namespace currentGame::tutorial
