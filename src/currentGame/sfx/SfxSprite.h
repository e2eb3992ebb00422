#pragma once

#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "zentho/skeletal/Armature.h"

#include <optional>
#include <string>

namespace currentGame::sfx {

// A short effect over the map or the HUD: an armature run through "show", "idle" and "hide", gone
// at the end of its cycle. Shown once (`showAndDestroy`) it goes after "show"; shown to stay
// (`show`) it idles until `hide`. In director mode it shows and hides on bus events.
// Held by shared_ptr through its parent; `destroy` cancels every listener it registered.
class SfxSprite : public platform::Sprite {
public:
    explicit SfxSprite(const std::optional<std::string>& armatureName = std::nullopt,
                       bool useDirector = false, std::optional<std::string> showEvent = std::nullopt,
                       std::optional<std::string> hideEvent = std::nullopt);
    ~SfxSprite() override;

    virtual void showAndDestroy();
    virtual void show();
    virtual void hide();
    // Off the clock, out of the tree, disposed; sends "SfxSprite::EVENT_DESTROYED". Once only.
    virtual void destroy();
    // The child armature of the bone plays the movement; nothing without such a bone or child.
    void changeBone(const std::string& boneName, const std::string& movement);

    const zentho::skeletal::ArmaturePtr& get_armature() const { return _armature; }
    bool isDestroyed() const { return _destroyed; }

protected:
    virtual void onShowCompleteDestroy(platform::Event& event);
    virtual void onShowComplete(platform::Event& event);
    virtual void onHideComplete(platform::Event& event);
    void initArmature();
    using Handler = void (SfxSprite::*)(platform::Event&);
    // Calls `then` on the armature's next "complete"; replaces any earlier wait.
    void waitForComplete(Handler then);
    // Plays a movement and waits for its end.
    void playThen(const std::string& movement, Handler then);
    void stopListeningToArmature() { _armatureListener.cancel(); }

    zentho::skeletal::ArmaturePtr _armature;
    bool _useDirector;
    std::optional<std::string> _showEvent;
    std::optional<std::string> _hideEvent;

private:
    void onShowEvent(platform::Event& event);
    void onHideEvent(platform::Event& event);

    platform::Subscription _armatureListener;
    platform::Subscription _showListener;
    platform::Subscription _hideListener;
    bool _destroyed = false;
};

} // namespace currentGame::sfx
