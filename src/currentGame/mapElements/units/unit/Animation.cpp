/*
 * Drives a unit's skeletal armature and its health panel through turns, moves, attacks and death.
 * skin() builds both, hangs them under the unit and adds them to the shared world clock; until
 * then the calls that play movements skip the absent parts. attack() and die() only start a
 * movement: the follow-up runs later, in the COMPLETE listener each of them adds. Those listeners
 * come off before the armature is released, so a replaced armature no longer calls back here.
 */
#include "currentGame/mapElements/units/unit/Animation.h"

#include "currentGame/config/CellKinds.h"
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/mapElements/units/events/UnitEvent.h"
#include "currentGame/media/MediaPlayer.h"
#include "zentho/skeletal/animation/WorldClock.h"
#include "zentho/skeletal/events/AnimationEvent.h"
#include "zentho/skeletal/factorys/ArmatureManager.h"
#include "zentho/utils/DisplayUtils.h"

#include <cmath>

namespace currentGame::mapElements::units::unit {

using zentho::skeletal::animation::WorldClock;
using zentho::skeletal::events::AnimationEvent;

namespace {
constexpr double ATTACK_PLAY_TIME = 0.3;
constexpr double SOUND_FADE_TIME = 0.5;

// Takes the armature off the clock and the display before disposing of it, so neither still holds
// a disposed one. The pointer ends null, which makes a second call do nothing.
void release(zentho::skeletal::ArmaturePtr& armature) {
    if (!armature) return;
    WorldClock::clock().remove(armature.get());
    armature->display()->removeFromParent();
    armature->dispose();
    armature.reset();
}
} // namespace

Animation::Animation(const zentho::config::RowMap& row, Unit& unit)
    : _unit(&unit), _armatureName(config::cells::text(row, "ARMATURE")) {}

Animation::~Animation() {
    releaseArmatures();
}

// The second parameter is unused. Old armatures go first, so calling this again on a dressed unit
// leaves no duplicates on the unit or the clock.
void Animation::skin(const std::string& colour, const std::string&, bool faceLeft, double health) {
    releaseArmatures();
    auto& factory = zentho::skeletal::factorys::ArmatureManager::get_instance();
    _armature = factory.buildArmature(_armatureName, {}, {}, colour);
    if (_armature) {
        _unit->addChild(_armature->display());
        WorldClock::clock().add(_armature);
        _armature->display()->setScaleX(faceLeft ? -1 : 1);
    }
    _healthPanel = factory.buildArmature(faceLeft ? PANEL_RIGHT : PANEL_LEFT);
    if (_healthPanel) {
        // Index 0 puts the panel beneath the armature added above.
        _unit->addChildAt(_healthPanel->display(), 0);
        // The panel takes its place from the armature's "HealthPanel" bone; without an armature,
        // the bone or its display, this alignment is skipped.
        if (auto* anchor = _armature ? _armature->getBone("HealthPanel") : nullptr;
            anchor && anchor->display())
            zentho::utils::DisplayUtils::assignLocalToLocal(*anchor->display(), *_unit,
                                                            *_healthPanel->display());
        WorldClock::clock().add(_healthPanel);
    }
    updateHealthPanel(health);
    playPanelBackground("inactive");
    play("inactive");
}

void Animation::updateHealthPanel(double health) {
    if (!_healthPanel) return;
    // Rounding up keeps a wounded unit from showing 0: 9.2 plays "10" and 0.3 plays "1".
    _healthPanel->animation().gotoAndPlay(std::to_string(static_cast<int>(std::ceil(health))));
}

void Animation::startTurn() {
    play("idle");
    playPanelBackground("active");
}

void Animation::startAttack() {
    play("idle");
}

void Animation::proceedMovement() {
    play("move");
    const auto& movement = _unit->get_movement();
    media::MediaPlayer::get_instance().play(movement.soundId, movement.soundLoop);
}

void Animation::endMovement() {
    media::MediaPlayer::get_instance().fadeOutAndStop(_unit->get_movement().soundId, SOUND_FADE_TIME);
}

void Animation::attack(std::function<void()> callback) {
    _attackCallback = std::move(callback);
    attackEnded = false;
    if (_armature) {
        _armature->addEventListener(AnimationEvent::COMPLETE, this, &Animation::onAttackComplete);
        _armature->animation().gotoAndPlay("attack", -1, ATTACK_PLAY_TIME);
    }
    media::MediaPlayer::get_instance().play(_unit->get_attack().nextSoundId());
}

void Animation::endTurn() {
    play("inactive");
    playPanelBackground("inactive");
}

void Animation::die() {
    if (_armature) {
        _armature->addEventListener(AnimationEvent::COMPLETE, this, &Animation::onDieComplete);
        _armature->animation().gotoAndPlay("die");
    }
    media::MediaPlayer::get_instance().play(EXPLOSION_SOUND);
}

// The destructor's later release finds null pointers and does nothing.
void Animation::destroy() {
    releaseArmatures();
    _attackCallback = nullptr;
}

void Animation::play(const std::string& movement) {
    if (_armature) _armature->animation().gotoAndPlay(movement);
}

// _armature is set here, since the listener is added only to an existing armature and removed
// before its release. It comes off first so that the end of "inactive", or of a later movement, is
// not taken for the end of an attack.
void Animation::onAttackComplete(platform::Event&) {
    _armature->removeEventListener(AnimationEvent::COMPLETE, this, &Animation::onAttackComplete);
    play("inactive");
    // Set before the callback runs, so code in it sees the attack as ended. The callback is then
    // moved to a local, which keeps it alive even if it destroys this object.
    attackEnded = true;
    // The callback may end the unit's life: nothing of this runs after it.
    if (auto callback = std::move(_attackCallback)) callback();
}

void Animation::onDieComplete(platform::Event&) {
    _armature->removeEventListener(AnimationEvent::COMPLETE, this, &Animation::onDieComplete);
    // The registry destroys the unit while this event is sent: nothing of this runs after it.
    events::UnitEvent dead(events::UnitEvent::EVENT_UNIT_DEAD, _unit);
    currentGame::events::MainEventDispatcher::get_instance().dispatchEvent(dead);
}

void Animation::playPanelBackground(const std::string& movement) {
    if (!_healthPanel) return;
    if (auto* background = _healthPanel->getBone("Background"))
        if (auto child = background->childArmature()) child->animation().gotoAndPlay(movement);
}

void Animation::releaseArmatures() {
    if (_armature) {
        _armature->removeEventListener(AnimationEvent::COMPLETE, this, &Animation::onAttackComplete);
        _armature->removeEventListener(AnimationEvent::COMPLETE, this, &Animation::onDieComplete);
    }
    release(_healthPanel);
    release(_armature);
}

} // namespace currentGame::mapElements::units::unit
