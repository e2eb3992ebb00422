/*
 * Drives the screens frame by frame. update runs the current state, lets performSwitch act on the
 * exit code it returns, then updates the stacked states that asked for it and the always-updatable
 * objects. paint advances the animation clock, draws, and lastly frees the states destroyed since
 * the previous paint, so it belongs after update in each frame. Until init supplies a first state,
 * update does nothing.
 */
#include "zentho/statelib/StateManager.h"

#include "platform/Trace.h"
#include "platform/WindowEvents.h"
#include "zentho/facades/AnalyticsFacade.h"
#include "zentho/facades/LocalNotificationEvent.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/gamestate/GameStateManager.h"
#include "zentho/skeletal/animation/WorldClock.h"

#include <algorithm>
#include <string>

namespace zentho::statelib {

namespace {
// These codes need a successor. performSwitch uses this test to turn away a missing or already
// held one before its switch, which is why enter can use its argument unchecked.
bool isNextFamily(int code) {
    return code == State::NEXT || code == State::NEXT_AND_DESTROY || code == State::NEXT_WITHOUT_HIDE ||
           code == State::NEXT_AND_DESTROY_WITHOUT_INIT;
}
} // namespace

StateManager::StateManager(platform::DisplayObjectContainer* root)
    : _parent(root), _stateContainer(std::make_shared<platform::Sprite>()) {
    if (_parent) _parent->addChild(_stateContainer);
}

StateManager::~StateManager() {
    // The subscriptions call back into this object, so they end before anything else is torn down.
    _subscriptions.cancelAll();
    // States name each other as successors; break those links so nothing is kept alive in a cycle.
    forEachHeld([](const StatePtr& s) { s->_nextState.reset(); });
}

// Works on a copy, current state first and then the stack from the bottom up. A callback may
// therefore change the stack without upsetting the loop, and the copied pointers keep each state
// alive until it ends.
template <class F> void StateManager::forEachHeld(F&& fn) {
    std::vector<StatePtr> held;
    if (_state) held.push_back(_state);
    held.insert(held.end(), _stateStack.begin(), _stateStack.end());
    for (const auto& s : held)
        fn(s);
}

void StateManager::init(StatePtr firstState, std::shared_ptr<gamestate::IGameState> gameRecord,
                        bool listenToWindow) {
    if (listenToWindow) {
        auto& window = platform::WindowEvents::dispatcher();
        _subscriptions +=
            window.addEventListener(platform::WindowEvents::RESIZE, this, &StateManager::onResize);
        _subscriptions +=
            window.addEventListener(platform::WindowEvents::ACTIVATE, this, &StateManager::onActivate);
        _subscriptions +=
            window.addEventListener(platform::WindowEvents::DEACTIVATE, this, &StateManager::onDeactivate);
    }
    _subscriptions += facades::LocalNotificationsFacade::get_instance().addEventListener(
        facades::LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION, this,
        &StateManager::onResumedFromLocalNotification);
    // The game record is set up before the first state's init and show run, so both can already
    // rely on it.
    gamestate::GameStateManager::get_instance().init(std::move(gameRecord));
    _state = std::move(firstState);
    if (_state) {
        _state->init(_stateContainer);
        _state->show();
    }
}

void StateManager::addAlwaysUpdatable(std::shared_ptr<IAlwaysUpdatable> object) {
    if (object) _updatables.push_back(std::move(object));
}

// The state becomes current before its init and show run, so currentState() already returns it
// during those calls.
void StateManager::enter(const StatePtr& next, bool callInit) {
    _state = next;
    if (callInit) _state->init(_stateContainer);
    _state->show();
}

void StateManager::retire(const StatePtr& state) {
    state->destroy();
    _retired.push_back(state);
}

void StateManager::destroyStack() {
    // The stack is emptied before any state is destroyed, so code run by destroy sees an empty
    // stack instead of one half taken apart.
    auto stack = std::move(_stateStack);
    _stateStack.clear();
    for (const auto& s : stack)
        retire(s);
}

// Returns false when the rest of this frame's update is to be skipped.
bool StateManager::performSwitch(int code) {
    const StatePtr old = _state;
    // This must be a copy: get_nextState returns a reference to the state's own field, which
    // destroy clears, and a state's hide may clear it too. Through the reference, next would be
    // null by the time NEXT_AND_DESTROY enters it.
    StatePtr next = old->get_nextState();
    if (isNextFamily(code) && !next) {
        platform::trace("StateManager: exit code " + std::to_string(code) + " of " + old->get_name() +
                        " names no next state; staying on it");
        return true;
    }
    // A state already held cannot be entered again: it would be current and stacked at once.
    if (isNextFamily(code) &&
        (next == old || std::find(_stateStack.begin(), _stateStack.end(), next) != _stateStack.end())) {
        platform::trace("StateManager: exit code " + std::to_string(code) + " of " + old->get_name() +
                        " names a state that is already current or stacked; staying on it");
        return true;
    }
    switch (code) {
    case State::NEXT:
        // The new state is shown before the old one is hidden. With A current and M stacked, going
        // to B leaves B current and the stack as M, A.
        enter(next, true);
        old->hide();
        _stateStack.push_back(old);
        break;
    case State::PREVIOUS: {
        // Checked before anything is retired, because the loop below pops until it meets a state
        // that is not abstract and would otherwise run past the end of the stack.
        bool anyReal = false;
        for (const auto& s : _stateStack)
            anyReal = anyReal || !s->get_isAbstractState();
        if (!anyReal) {
            platform::trace("StateManager: " + old->get_name() +
                            " asked for the previous state but none is stacked; staying on it");
            break;
        }
        retire(old);
        StatePtr popped;
        // Abstract states are destroyed on the way down. With A and an abstract X stacked under C,
        // C and X are retired and A becomes current.
        while (!popped) {
            StatePtr top = _stateStack.back();
            _stateStack.pop_back();
            if (top->get_isAbstractState())
                retire(top);
            else
                popped = top;
        }
        _state = popped;
        // Only show is called, since this state was initialised when it was first entered.
        _state->show();
        break;
    }
    case State::NEXT_AND_DESTROY:
    case State::NEXT_AND_DESTROY_WITHOUT_INIT:
        // Pushing the old state lets destroyStack retire it together with the rest, as the last
        // one. The next state then starts on an empty stack.
        _stateStack.push_back(old);
        destroyStack();
        enter(next, code == State::NEXT_AND_DESTROY);
        break;
    case State::NEXT_WITHOUT_HIDE:
        enter(next, true);
        _stateStack.push_back(old);
        break;
    case State::CONTINUE_BUT_DROP_STACK:
        destroyStack();
        break;
    case State::SWITCH_WITH_PREVIOUS: {
        // With nothing to swap with, the caller also skips the always-updatable objects for this
        // frame.
        if (_stateStack.empty()) return false;
        // Swaps the current state with the top of the stack: with A, B stacked and C current, B
        // becomes current over A, C. Neither state is initialised or destroyed.
        StatePtr popped = _stateStack.back();
        _stateStack.pop_back();
        popped->show();
        old->hide();
        _stateStack.push_back(old);
        _state = popped;
        break;
    }
    default: // CONTINUE, EXIT and unknown codes
        break;
    }
    return true;
}

void StateManager::update() {
    if (!_state) return;
    const int code = _state->update();
    if (!performSwitch(code)) return;
    const auto stack = _stateStack;
    // The exit codes of stacked states are ignored; only the current state can cause a switch. A
    // state that has just become current gets its first update in the next frame.
    for (const auto& s : stack)
        if (s->get_continueUpdatingWhileInStack()) s->update();
    // Iterating over a copy allows an object to add another during its update; the new one first
    // runs in the next frame.
    const auto updatables = _updatables;
    for (const auto& u : updatables)
        u->update();
}

void StateManager::paint() {
    // While suspended the animation clock stands still; its next measured step covers the pause.
    if (!_suspended)
        skeletal::animation::WorldClock::clock().advanceTime(skeletal::animation::WorldClock::MEASURE);
    if (_state) {
        _state->paint();
        const auto stack = _stateStack;
        for (const auto& s : stack)
            if (s->get_continueUpdatingWhileInStack()) s->paint();
    }
    // The frame is over: states destroyed in it may now be freed.
    _retired.clear();
}

void StateManager::onDeactivate(platform::Event& event) {
    _suspended = true;
    forEachHeld([&](const StatePtr& s) { s->onDeactivate(event); });
}

void StateManager::onActivate(platform::Event& event) {
    _suspended = false;
    facades::LocalNotificationsFacade::get_instance().resetNotifications();
    forEachHeld([&](const StatePtr& s) { s->onActivate(event); });
}

void StateManager::onResize(platform::Event& event) {
    // The entry object already fits the 800 x 480 stage into the window through the view port;
    // scaling the root as well would scale every screen twice.
    forEachHeld([&](const StatePtr& s) { s->onResize(event); });
}

void StateManager::onResumedFromLocalNotification(platform::Event& event) {
    forEachHeld([&](const StatePtr& s) { s->onResumedFromLocalNotification(event); });
    // The handler receives the base event type, so the cast decides whether the notification's
    // details can be tracked. Any other event is recorded as a fixed page view.
    if (auto* resumed = dynamic_cast<facades::LocalNotificationEvent*>(&event))
        facades::AnalyticsFacade::get_instance().trackLocalNotification(*resumed);
    else
        facades::AnalyticsFacade::get_instance().trackPageView("localNotification/resumeFrom/null");
}

} // namespace zentho::statelib
