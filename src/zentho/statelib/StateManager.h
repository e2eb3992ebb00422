#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "zentho/gamestate/IGameState.h"
#include "zentho/statelib/IAlwaysUpdatable.h"
#include "zentho/statelib/State.h"

#include <memory>
#include <vector>

namespace zentho::statelib {

// Owns the current state and the stack of states left without being destroyed; performs the switch
// each state's exit code names and forwards the window's life-cycle events to every state it holds.
class StateManager {
public:
    // Creates the state container as a child of `root`, which outlives the manager.
    explicit StateManager(platform::DisplayObjectContainer* root);
    StateManager(const StateManager&) = delete;
    StateManager& operator=(const StateManager&) = delete;
    ~StateManager();

    // Hands the record to the saved-game manager (which loads the saved game into it), then makes
    // the first state current with its init and show.
    void init(StatePtr firstState, std::shared_ptr<gamestate::IGameState> gameRecord,
              bool listenToWindow = true);
    void addAlwaysUpdatable(std::shared_ptr<IAlwaysUpdatable> object);

    void update();
    void paint();

    void onActivate(platform::Event& event);
    void onDeactivate(platform::Event& event);
    void onResize(platform::Event& event);
    void onResumedFromLocalNotification(platform::Event& event);

    const StatePtr& currentState() const { return _state; }
    const std::vector<StatePtr>& stack() const { return _stateStack; }
    const std::shared_ptr<platform::Sprite>& stateContainer() const { return _stateContainer; }
    bool suspended() const { return _suspended; }

private:
    bool performSwitch(int code);
    void enter(const StatePtr& next, bool callInit);
    void retire(const StatePtr& state);
    void destroyStack();
    template <class F> void forEachHeld(F&& fn);

    platform::DisplayObjectContainer* _parent;
    std::shared_ptr<platform::Sprite> _stateContainer;
    StatePtr _state;
    std::vector<StatePtr> _stateStack;
    std::vector<std::shared_ptr<IAlwaysUpdatable>> _updatables;
    // Destroyed states stay allocated until the frame that replaced them has ended.
    std::vector<StatePtr> _retired;
    bool _suspended = false;
    platform::Subscriptions _subscriptions;
};

} // namespace zentho::statelib
