/*
 * Supplies the behaviour a screen inherits when it overrides nothing: the display hooks are empty
 * and update asks to stay on the screen. The pause flag is static, so one activate or deactivate
 * event changes it for all states at once. init stores the container from which fadeOutAndRemove
 * later takes objects.
 */
#include "zentho/statelib/State.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace zentho::statelib {

bool State::_inPause = false;

int State::update() {
    return CONTINUE;
}

void State::show() {}
void State::paint() {}
void State::onResumedFromLocalNotification(platform::Event&) {}
void State::onResize(platform::Event&) {}

void State::onDeactivate(platform::Event&) {
    _inPause = true;
}

void State::onActivate(platform::Event&) {
    _inPause = false;
}

void State::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    _parent = std::move(container);
}

void State::hide() {}

// Dropping the successor also breaks a reference cycle between two states that name each other.
void State::destroy() {
    _nextState.reset();
}

std::shared_ptr<State> State::set_nextState(std::shared_ptr<State> state) {
    _nextState = std::move(state);
    return _nextState;
}

bool State::set_isAbstractState(bool value) {
    _isAbstractState = value;
    return value;
}

int State::set_exitForm(int value) {
    _exitForm = value;
    return value;
}

void State::fadeOutAndRemove(const std::vector<platform::DisplayObjectPtr>& objects) {
    for (const auto& object : objects) {
        if (!object) continue;
        object->setAlpha(1);
        object->setVisible(true);
        object->setVisible(false);
        if (_parent) _parent->removeChild(object.get());
    }
}

std::string State::get_name() const {
    // typeid on a polymorphic object yields the derived class, so a subclass needs no override.
    std::string name = boost::core::demangle(typeid(*this).name());
    const auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace zentho::statelib
