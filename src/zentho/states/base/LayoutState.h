#pragma once

#include "platform/tween/Tweener.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/statelib/State.h"

#include <memory>
#include <string>

namespace zentho::states::base {

// A screen built from a layout file: the view is built on `init`, fades in on `show`, out on
// `hide`, and out and away on `destroy`; button handlers choose the exit code `update` returns.
class LayoutState : public statelib::State {
public:
    static constexpr double FADE_SECONDS = 0.5;

    LayoutState(std::string layoutPath, controller::LayoutController::Callbacks buttonCallbacks);
    ~LayoutState() override;

    int update() override;
    void show() override;
    void hide() override;
    void init(std::shared_ptr<platform::DisplayObjectContainer> container) override;
    void destroy() override;
    // NEXT_WITHOUT_HIDE keeps the view on screen, so the next show does not fade it in again.
    int set_exitForm(int code) override;
    // The view is on screen at full alpha and not fading.
    bool isFullyShown() const override;

    std::shared_ptr<platform::DisplayObjectContainer> get__uiView() const;
    platform::DisplayObjectPtr findChild(const std::string& name) const;

    // Each fade replaces the view's running fade, so a hide and a show within one fade end as
    // the last one asked.
    void fadeInUI();
    void fadeOutUI();
    void fadeOutAndRemoveUI();

protected:
    std::shared_ptr<controller::LayoutController> _uiController;
    bool _fadeInNextShow = true;

private:
    platform::TweenHandle _fade;
};

} // namespace zentho::states::base
