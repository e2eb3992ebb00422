#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace zentho::statelib {

class StateManager;

// Base of every screen. A screen names its successor with `set_nextState` and returns an exit code
// from `update`; the state manager performs the switch.
class State : public platform::EventDispatcher {
public:
    static constexpr int NEXT = 0;
    static constexpr int PREVIOUS = 1;
    static constexpr int EXIT = 2;
    static constexpr int CONTINUE = 3;
    static constexpr int NEXT_AND_DESTROY = 4;
    static constexpr int NEXT_WITHOUT_HIDE = 5;
    static constexpr int NEXT_AND_DESTROY_WITHOUT_INIT = 6;
    static constexpr int CONTINUE_BUT_DROP_STACK = 7;
    static constexpr int SWITCH_WITH_PREVIOUS = 8;

    State() = default;
    ~State() override = default;

    virtual int update();
    virtual void show();
    virtual void paint();
    virtual void onResumedFromLocalNotification(platform::Event& event);
    virtual void onResize(platform::Event& event);
    virtual void onDeactivate(platform::Event& event);
    virtual void onActivate(platform::Event& event);
    virtual void init(std::shared_ptr<platform::DisplayObjectContainer> container);
    virtual void hide();
    virtual void destroy();

    std::shared_ptr<State> set_nextState(std::shared_ptr<State> state);
    bool set_isAbstractState(bool value);
    virtual int set_exitForm(int value);
    const std::shared_ptr<State>& get_nextState() const { return _nextState; }
    bool get_isAbstractState() const { return _isAbstractState; }
    int get_exitForm() const { return _exitForm; }
    bool get_continueUpdatingWhileInStack() const { return _continueUpdatingWhileInStack; }

    // Hides each object and takes it out of this state's container at once.
    void fadeOutAndRemove(const std::vector<platform::DisplayObjectPtr>& objects);

    // The class name without its namespace ("StateBoot"); the headless runner waits for it.
    std::string get_name() const;
    // Whether the screen is drawn whole, with no fade running; a screen without a view always is.
    virtual bool isFullyShown() const { return true; }

    static bool get_inPause() { return _inPause; }
    // Tests start with the pause flag cleared.
    static void resetPause() { _inPause = false; }

protected:
    std::shared_ptr<platform::DisplayObjectContainer> _parent;
    std::shared_ptr<State> _nextState;
    bool _isAbstractState = false;
    int _exitForm = CONTINUE;
    bool _continueUpdatingWhileInStack = false;
    static bool _inPause;

private:
    friend class StateManager;
};

using StatePtr = std::shared_ptr<State>;

} // namespace zentho::statelib
