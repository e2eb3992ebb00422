/*
 * Runs an armature through named movements, with at most one pending completion handler that
 * decides the next step. `show` plays "show" and then "idle"; `hide` plays "hide" and then
 * destroys the sprite; `showAndDestroy` goes from "show" straight to destruction. In director mode
 * bus events call `show` and `hide`, and showing swaps the show subscription for the hide one.
 */
#include "currentGame/sfx/SfxSprite.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/SfxSpriteEvent.h"
#include "platform/Trace.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/events/AnimationEvent.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"

namespace currentGame::sfx {

using zentho::skeletal::animation::WorldClock;
using zentho::skeletal::events::AnimationEvent;

SfxSprite::SfxSprite(const std::optional<std::string>& armatureName, bool useDirector,
                     std::optional<std::string> showEvent, std::optional<std::string> hideEvent)
    : _useDirector(useDirector), _showEvent(std::move(showEvent)), _hideEvent(std::move(hideEvent)) {
    if (armatureName) {
        _armature = zentho::skeletal::factorys::ArmatureManager::get_instance().buildArmature(*armatureName);
        if (_armature)
            initArmature();
        else
            platform::trace("SfxSprite: no armature \"" + *armatureName + "\" in the skeleton sets");
    }
    // Only the show event is subscribed here. `show` adds the hide listener, so a hide event has
    // no effect on a sprite not yet shown.
    if (_useDirector && _showEvent)
        _showListener = events::MainEventDispatcher::get_instance().addEventListener(*_showEvent, this,
                                                                                     &SfxSprite::onShowEvent);
}

// Covers a sprite freed without `destroy`, which would have left the armature null. No destroyed
// event is sent from here.
SfxSprite::~SfxSprite() {
    _armatureListener.cancel();
    _showListener.cancel();
    _hideListener.cancel();
    if (_armature) {
        WorldClock::clock().remove(_armature.get());
        _armature->dispose();
    }
}

void SfxSprite::initArmature() {
    auto display = _armature->display();
    addChild(display);
    WorldClock::clock().add(_armature);
    // Stays invisible until one of the show methods turns it on, so the unplayed armature is not
    // seen.
    display->setVisible(false);
    display->setTouchable(false);
}

void SfxSprite::waitForComplete(Handler then) {
    // There is a single slot for the wait: calling `hide` while "show" is running drops the
    // pending step to "idle", which would otherwise interrupt the hiding.
    _armatureListener.cancel();
    if (_armature) _armatureListener = _armature->addEventListener(AnimationEvent::COMPLETE, this, then);
}

void SfxSprite::playThen(const std::string& movement, Handler then) {
    if (!_armature) return;
    waitForComplete(then);
    _armature->animation().gotoAndPlay(movement);
}

void SfxSprite::showAndDestroy() {
    if (!_armature) return;
    _armature->display()->setVisible(true);
    playThen("show", &SfxSprite::onShowCompleteDestroy);
}

void SfxSprite::onShowCompleteDestroy(platform::Event&) {
    stopListeningToArmature();
    // The name is read before `destroy`, which resets the armature pointer.
    platform::trace("DESTROY! " + _armature->name);
    destroy();
}

void SfxSprite::show() {
    if (!_armature) return;
    _armature->display()->setVisible(true);
    playThen("show", &SfxSprite::onShowComplete);
    if (_useDirector) {
        // Once shown, the sprite ignores further show events and starts to heed the hide event.
        // The active check keeps a repeated `show` from subscribing again.
        _showListener.cancel();
        if (_hideEvent && !_hideListener.active())
            _hideListener = events::MainEventDispatcher::get_instance().addEventListener(
                *_hideEvent, this, &SfxSprite::onHideEvent);
    }
}

void SfxSprite::onShowComplete(platform::Event&) {
    stopListeningToArmature();
    // No completion handler is set for "idle", so the sprite stays until `hide` unless a subclass
    // adds a wait of its own.
    if (_armature) _armature->animation().gotoAndPlay("idle");
}

void SfxSprite::hide() {
    if (_useDirector) _hideListener.cancel();
    if (_armature) playThen("hide", &SfxSprite::onHideComplete);
}

void SfxSprite::onHideComplete(platform::Event&) {
    stopListeningToArmature();
    destroy();
}

void SfxSprite::onShowEvent(platform::Event&) {
    show();
}
void SfxSprite::onHideEvent(platform::Event&) {
    hide();
}

void SfxSprite::destroy() {
    if (_destroyed) return;
    // Set before the teardown, so a call made from a handler of the event below returns at once.
    _destroyed = true;
    // Leaving the parent may free this sprite; it stays alive until the end of this call.
    auto self = weak_from_this().lock();
    // Listeners go first, so no event can start a movement while the armature is being taken
    // apart.
    _armatureListener.cancel();
    _showListener.cancel();
    _hideListener.cancel();
    if (_armature) {
        WorldClock::clock().remove(_armature.get());
        _armature->display()->removeFromParent();
        _armature->dispose();
        _armature.reset();
    }
    removeFromParent();
    // Sent last, when the sprite is out of the tree and its armature is gone. Handlers receive a
    // raw pointer, which may dangle once this call has returned, so they must not keep it.
    events::SfxSpriteEvent destroyed(events::SfxSpriteEvent::EVENT_DESTROYED, this);
    events::MainEventDispatcher::get_instance().dispatchEvent(destroyed);
}

void SfxSprite::changeBone(const std::string& boneName, const std::string& movement) {
    if (!_armature) return;
    if (auto* bone = _armature->getBone(boneName))
        if (auto child = bone->childArmature()) child->animation().gotoAndPlay(movement);
}

} // namespace currentGame::sfx
