#include "zentho/states/base/LayoutState.h"

namespace zentho::states::base {

LayoutState::LayoutState(std::string layoutPath, controller::LayoutController::Callbacks buttonCallbacks)
    : _uiController(std::make_shared<controller::LayoutController>(std::move(layoutPath),
                                                                   std::move(buttonCallbacks))) {}

LayoutState::~LayoutState() {
    // The controller may outlive us in a running fade-out; it must not call our handlers.
    if (_uiController) _uiController->destroy();
}

int LayoutState::update() {
    State::update();
    return _exitForm;
}

void LayoutState::show() {
    State::show();
    _exitForm = CONTINUE;
    _nextState.reset();
    if (_fadeInNextShow) fadeInUI();
    _fadeInNextShow = true;
}

void LayoutState::hide() {
    State::hide();
    _exitForm = CONTINUE;
    _nextState.reset();
    fadeOutUI();
    // Faded out now, so the next show must fade in even if a NEXT_WITHOUT_HIDE was set and then
    // overridden before the switch; skipping it would leave the screen invisible.
    _fadeInNextShow = true;
}

void LayoutState::init(std::shared_ptr<platform::DisplayObjectContainer> container) {
    State::init(std::move(container));
    _uiController->init();
    if (_parent) _parent->addChild(_uiController->get_view());
}

void LayoutState::destroy() {
    State::destroy();
    // Taps on the fading view reach no handler of a screen that is gone.
    _uiController->destroy();
    if (auto view = get__uiView()) view->setTouchable(false);
    fadeOutAndRemoveUI();
}

int LayoutState::set_exitForm(int code) {
    _exitForm = code;
    if (code == NEXT_WITHOUT_HIDE) _fadeInNextShow = false;
    return code;
}

bool LayoutState::isFullyShown() const {
    const auto view = get__uiView();
    return view && view->parent() && view->visible() && view->alpha() >= 1 && !_fade.active();
}

std::shared_ptr<platform::DisplayObjectContainer> LayoutState::get__uiView() const {
    return _uiController ? _uiController->get_view() : nullptr;
}

platform::DisplayObjectPtr LayoutState::findChild(const std::string& name) const {
    return _uiController ? _uiController->findChild(name) : nullptr;
}

void LayoutState::fadeInUI() {
    auto view = get__uiView();
    if (!view) return;
    _fade.cancel();
    view->setVisible(true);
    view->setAlpha(0);
    _fade = platform::Tweener::instance().to(view, FADE_SECONDS, {{"alpha", 1}});
}

void LayoutState::fadeOutUI() {
    auto view = get__uiView();
    if (!view) return;
    _fade.cancel();
    view->setAlpha(1);
    std::weak_ptr<platform::DisplayObjectContainer> weakView = view;
    _fade = platform::Tweener::instance().to(view, FADE_SECONDS, {{"alpha", 0}},
                                             platform::TweenOptions().then([weakView] {
                                                 if (auto v = weakView.lock()) v->setVisible(false);
                                             }));
}

void LayoutState::fadeOutAndRemoveUI() {
    auto view = get__uiView();
    if (!view) return;
    _fade.cancel();
    view->setAlpha(1);
    // The fade holds the controller, not this state: the state may be freed before it ends.
    std::weak_ptr<platform::DisplayObjectContainer> weakView = view;
    auto controller = _uiController;
    _fade = platform::Tweener::instance().to(view, FADE_SECONDS, {{"alpha", 0}},
                                             platform::TweenOptions().then([weakView, controller] {
                                                 if (auto v = weakView.lock()) v->removeFromParent();
                                                 controller->destroy();
                                             }));
}

} // namespace zentho::states::base
