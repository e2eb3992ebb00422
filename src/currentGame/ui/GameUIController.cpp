/*
 * Turns requests from the main event bus into changes on display objects. The constructor
 * subscribes one handler per event type; handlers find layout parts by component id, or the unit
 * an effect belongs to, and then start tweens, sprites and sounds. Effects, banners and target
 * markers all pass through track, so that removeAllEffects can end them early. The bookkeeping
 * lists hold weak pointers and never keep a display object alive. Some delayed callbacks capture
 * this, so destroy has to cancel them before the object goes away.
 */
#include "currentGame/ui/GameUIController.h"

#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/factions/FactionMember.h"
#include "currentGame/mapElements/units/Unit.h"
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/sfx/ExplosionSprite.h"
#include "currentGame/sfx/TurnMessageSprite.h"
#include "currentGame/turns/TurnManager.h"
#include "currentGame/ui/events/GameUIEvent.h"
#include "currentGame/ui/events/GameUIMessageEvent.h"
#include "currentGame/ui/events/GameUIMultiSfxEvent.h"
#include "currentGame/ui/events/GameUIPanelVisibilityEvent.h"
#include "currentGame/ui/events/GameUISfxEvent.h"
#include "currentGame/ui/events/GameUISpriteVisibilityEvent.h"
#include "currentGame/ui/events/SfxEvent.h"
#include "platform/Trace.h"
#include "platform/text/TextField.h"
#include "platform/ui/Button.h"
#include "zentho/controller/LayoutController.h"
#include "zentho/utils/DisplayUtils.h"

#include <algorithm>
#include <cmath>

namespace currentGame::ui {

using namespace events;

namespace {
constexpr const char* SND_NO_BONUS = "SND_NO_BONUS";
constexpr const char* SND_SHOW_TARGET = "SND_SHOW_TARGET";
constexpr const char* SND_POWER_UP = "SND_POWER_UP";
constexpr const char* SND_POWER_DOWN = "SND_POWER_DOWN";

void playSound(const char* id) {
    media::MediaPlayer::get_instance().play(id);
}

// Where an effect goes on a unit: the unit's sprite, at its armature's display.
platform::Point armaturePosition(const mapElements::units::Unit& unit) {
    const auto& armature = unit.get_armature();
    // Without an armature or its display there is no offset to read, so the effect goes to the
    // origin of its container.
    if (!armature || !armature->display()) return {0, 0};
    return {armature->display()->x(), armature->display()->y()};
}

// Chooses the parent of the armature's display, because the x and y returned by armaturePosition
// are measured in that parent's space. The two functions belong together: attaching elsewhere
// would misplace the effect. The unit itself is the fallback.
platform::DisplayObjectContainer* effectContainer(mapElements::units::Unit& unit) {
    const auto& armature = unit.get_armature();
    if (armature && armature->display() && armature->display()->parent())
        return armature->display()->parent();
    return &unit;
}
} // namespace

GameUIController::GameUIController(
    std::shared_ptr<platform::DisplayObject> touchLayer,
    std::shared_ptr<platform::DisplayObjectContainer> backLayer,
    std::shared_ptr<const zentho::controller::LayoutController> layoutController)
    : _uiOverlay(std::move(touchLayer)), _uiBackOverlay(std::move(backLayer)),
      _uiController(std::move(layoutController)) {
    // Each subscription is added to _listeners, so destroy can end them all in one call. A handler
    // added here without that would outlive the HUD.
    auto& bus = currentGame::events::MainEventDispatcher::get_instance();
    _listeners +=
        bus.addEventListener(GameUIEvent::ACTIVATE_ALL_BUTTONS, this, &GameUIController::activateAllButtons);
    _listeners += bus.addEventListener(GameUIEvent::DEACTIVATE_ALL_BUTTONS, this,
                                       &GameUIController::deactivateAllButtons);
    _listeners +=
        bus.addEventListener(GameUIEvent::ACTIVATE_BUTTON, this, &GameUIController::onActivateButton);
    _listeners +=
        bus.addEventListener(GameUIEvent::DEACTIVATE_BUTTON, this, &GameUIController::onDeactivateButton);
    _listeners += bus.addEventListener(GameUIEvent::ACTIVATE_OVERLAY, this, &GameUIController::onOverlay);
    _listeners += bus.addEventListener(GameUIEvent::DEACTIVATE_OVERLAY, this, &GameUIController::onOverlay);
    _listeners +=
        bus.addEventListener(GameUIEvent::SHOW_TURN_MESSAGE, this, &GameUIController::onShowTurnMessage);
    _listeners +=
        bus.addEventListener(GameUIMessageEvent::SHOW_MESSAGE, this, &GameUIController::onShowMessage);
    _listeners +=
        bus.addEventListener(GameUIMultiSfxEvent::SHOW_TARGETS, this, &GameUIController::onShowTargets);
    _listeners +=
        bus.addEventListener(GameUIMultiSfxEvent::HIDE_TARGETS, this, &GameUIController::onHideTargets);
    _listeners += bus.addEventListener(GameUIPanelVisibilityEvent::CHANGE_PANEL_VISIBILITY, this,
                                       &GameUIController::changePanelVisibility);
    _listeners += bus.addEventListener(GameUISpriteVisibilityEvent::CHANGE_SPRITE_VISIBILITY, this,
                                       &GameUIController::changeSpriteVisibility);
    _listeners += bus.addEventListener(GameUISfxEvent::EXPLOSION, this, &GameUIController::onExplosion);
    // The three grades share a handler, which reads the grade back from the event's type.
    for (const char* type : {SfxEvent::EVENT_ATTACK_BONUS_HIGH, SfxEvent::EVENT_ATTACK_BONUS_MEDIUM,
                             SfxEvent::EVENT_ATTACK_BONUS_LOW})
        _listeners += bus.addEventListener(type, this, &GameUIController::onAttackBonus);
    _listeners += bus.addEventListener(SfxEvent::EVENT_ATTACK_NO_BONUS, this, &GameUIController::onNoBonus);
    _listeners +=
        bus.addEventListener(SfxEvent::EVENT_DEFENSE_BONUS, this, &GameUIController::onDefenseBonus);
    _listeners += bus.addEventListener(SfxEvent::EVENT_HEAL_UNIT, this, &GameUIController::onHealUnit);
    _listeners += bus.addEventListener(SfxEvent::EVENT_DAMAGE_TAKEN, this, &GameUIController::onDamageTaken);
    // The message starts transparent and is faded in on request. The group is remembered so that
    // destroy can stop its tweens without another layout lookup.
    if (auto message = getComponentForId(UIComponent::MESSAGE)) {
        message->setAlpha(0);
        _messageGroup = message;
    }
}

// Callbacks still waiting in the tweener hold a raw this and must be cancelled before the members
// are torn down.
GameUIController::~GameUIController() {
    destroy();
}

// Gives null when the component has no layout name or there is no layout controller, so callers
// test the result before using it.
platform::DisplayObjectPtr GameUIController::getComponentForId(UIComponent component) const {
    const auto name = layoutChildName(component);
    return name.empty() || !_uiController ? nullptr : _uiController->findChild(std::string(name));
}

// Buttons.

void GameUIController::setButton(UIComponent component, bool on) {
    auto part = getComponentForId(component);
    if (!part) return;
    part->setTouchable(on);
    // Touch is switched on whatever part was found; the enabled state exists only on real buttons,
    // so other parts skip this step.
    if (auto* button = dynamic_cast<platform::Button*>(part.get())) button->setEnabled(on);
}

void GameUIController::activateButton(UIComponent component) {
    setButton(component, true);
}
void GameUIController::deactivateButton(UIComponent component) {
    setButton(component, false);
}

void GameUIController::setButtons(bool on, platform::Event& event) {
    for (auto component :
         {UIComponent::BUTTON_END_TURN, UIComponent::BUTTON_EXPLORE_MODE, UIComponent::BUTTON_DEPLOY_MODE,
          UIComponent::BUTTON_CONFIG, UIComponent::BUTTON_NEXT_UNIT, UIComponent::BUTTON_SHOW_OBJECTIVES})
        setButton(component, on);
    // The pause button follows only when the request says so.
    const auto* request = dynamic_cast<GameUIEvent*>(&event);
    // The pause button changes only if the event is a GameUIEvent whose data holds the bool true.
    // A plain event, another data type or false leaves it as it was, for switching on and off
    // alike.
    const bool includePause =
        request && std::holds_alternative<bool>(request->data) && std::get<bool>(request->data);
    if (includePause) setButton(UIComponent::BUTTON_PAUSE, on);
}

void GameUIController::activateAllButtons(platform::Event& event) {
    setButtons(true, event);
}
void GameUIController::deactivateAllButtons(platform::Event& event) {
    setButtons(false, event);
}

void GameUIController::onActivateButton(GameUIEvent& event) {
    if (event.componentId) activateButton(*event.componentId);
}
void GameUIController::onDeactivateButton(GameUIEvent& event) {
    if (event.componentId) deactivateButton(*event.componentId);
}

void GameUIController::onOverlay(platform::Event&) {}

// Slides.

void GameUIController::changeComponentVisibility(const platform::DisplayObjectPtr& panel, bool visible,
                                                 UIHideDirection direction, double time, double hidePercent,
                                                 bool disableMouse) {
    if (!panel) return;
    // Touch follows the target state at once, not at the end of the slide, so a panel on its way
    // out no longer takes input.
    if (disableMouse) panel->setTouchable(visible);
    const bool vertical = direction == UIHideDirection::TOP || direction == UIHideDirection::BOTTOM;
    const double size = vertical ? panel->height() : panel->width();
    // TOP and LEFT hide towards negative coordinates. A panel 200 high hidden to the TOP with
    // hidePercent 0.8 goes to y = -1 * 200 * 0.8 = -160; showing it brings y back to 0. The
    // panel's resting place must therefore be 0 on that axis.
    const double sign = direction == UIHideDirection::TOP || direction == UIHideDirection::LEFT ? -1 : 1;
    const double target = visible ? 0 : sign * size * hidePercent;
    // Dropping dead entries and adding a panel only once keeps the list from growing with every
    // slide. destroy uses it to find the tweens to stop.
    std::erase_if(_slid, [](const auto& w) { return w.expired(); });
    if (std::none_of(_slid.begin(), _slid.end(), [&](const auto& w) { return w.lock() == panel; }))
        _slid.push_back(panel);
    // Only one axis moves, so a panel should be shown along the axis it was hidden on: after
    // hiding to the TOP, showing with LEFT would leave its y offset in place. A negative time
    // counts as 0.
    platform::Tweener::instance().to(panel, std::max(0.0, time), {{vertical ? "y" : "x", target}});
}

void GameUIController::changePanelVisibility(GameUIPanelVisibilityEvent& event) {
    // Without both a component and a direction there is nothing to slide or no axis to slide on,
    // so the request is dropped.
    if (!event.componentId || !event.hideDirection) return;
    changeComponentVisibility(getComponentForId(*event.componentId), event.visible, *event.hideDirection,
                              event.time, event.hidePercent, event.disableMouse);
}

void GameUIController::changeSpriteVisibility(GameUISpriteVisibilityEvent& event) {
    if (!event.hideDirection) return;
    changeComponentVisibility(event.sprite, event.visible, *event.hideDirection, event.time,
                              event.hidePercent, event.disableMouse);
}

// The centred message.

void GameUIController::onShowMessage(GameUIMessageEvent& event) {
    // Messages are suppressed while a computer member has the turn. With no current member they
    // are shown.
    const auto* current = turns::TurnManager::get_instance().get_currentMember();
    if (current && current->cpuControlled) return;
    auto group = getComponentForId(UIComponent::MESSAGE);
    // The text is looked up separately from its group, so it is updated even when the group is
    // absent and no fade can run.
    if (auto text =
            std::dynamic_pointer_cast<platform::TextField>(getComponentForId(UIComponent::MESSAGE_TEXT)))
        text->setText(event.message);
    if (!group) return;
    // The new message cuts the one under way, with its pending fades and sound.
    _messageFade.cancel();
    group->setAlpha(0);
    // A negative time would give a negative delay, so it counts as no stay at all.
    const double stay = std::max(0.0, event.time);
    std::weak_ptr<platform::DisplayObject> weakGroup = group;
    // Runs in two stages under one handle: fade in, then a callback plays the sound and starts the
    // delayed fade-out. With a stay of 2 the message is fully visible from 0.3 s to 2.3 s and gone
    // at 2.6 s. Because the callback stores the second tween in _messageFade too, a single cancel
    // stops whichever stage is under way. The weak pointer keeps the callback from holding on to
    // the group.
    _messageFade = platform::Tweener::instance().to(
        group, MESSAGE_FADE_SECONDS, {{"alpha", 1}}, platform::TweenOptions().then([this, weakGroup, stay] {
            playSound(SND_NO_BONUS);
            if (auto g = weakGroup.lock())
                _messageFade = platform::Tweener::instance().to(g, MESSAGE_FADE_SECONDS, {{"alpha", 0}},
                                                                platform::TweenOptions().delayed(stay));
        }));
}

// The turn banner and the effects.

void GameUIController::onShowTurnMessage(GameUIEvent& event) {
    // The turn number may arrive as an int or a double; a double loses its fraction, so 3.0 gives
    // 3. Other data leaves 0.
    int number = 0;
    if (std::holds_alternative<int>(event.data))
        number = std::get<int>(event.data);
    else if (std::holds_alternative<double>(event.data))
        number = static_cast<int>(std::get<double>(event.data));
    auto banner = std::make_shared<sfx::TurnMessageSprite>(number);
    track(banner);
    if (!_uiBackOverlay) return;
    _uiBackOverlay->addChild(banner);
    banner->setPosition(BANNER_X, BANNER_Y);
    banner->show();
}

// The common path for effects over units: record, attach, position, then play. Playing comes last
// so that the effect first appears in its place.
void GameUIController::showAndAttachSprite(const std::shared_ptr<sfx::SfxSprite>& effect, Unit& unit,
                                           bool onBackLayer) {
    if (!effect) return;
    track(effect);
    const auto& armature = unit.get_armature();
    // The back layer has its own coordinate space, so the position must be converted from the
    // armature's display. A request for the back layer when there is none falls through to the
    // unit's own container.
    if (onBackLayer && _uiBackOverlay) {
        _uiBackOverlay->addChild(effect);
        if (armature && armature->display())
            zentho::utils::DisplayUtils::assignLocalToLocal(*armature->display(), *_uiBackOverlay, *effect);
    } else {
        const auto at = armaturePosition(unit);
        effectContainer(unit)->addChild(effect);
        effect->setPosition(at.x, at.y);
    }
    effect->showAndDestroy();
}

void GameUIController::showFirstAttack(Unit& unit) {
    showAndAttachSprite(std::make_shared<sfx::SfxSprite>(std::string("Sprites/UI/FirstAttack")), unit);
}

void GameUIController::showDamage(Unit& unit, double amount) {
    auto effect = std::make_shared<sfx::SfxSprite>(std::string("Sprites/UI/DamageTaken"));
    // The text from damageMovement selects the movement of the "Numbers" bone, and this is set
    // before the effect is attached and starts to play.
    effect->changeBone("Numbers", damageMovement(amount));
    showAndAttachSprite(effect, unit);
}

void GameUIController::showCritical(Unit& unit) {
    showAndAttachSprite(std::make_shared<sfx::SfxSprite>(std::string("Sprites/UI/CriticalDamage")), unit);
}

void GameUIController::showAttackPrediction(int attack, int defence, Unit& unit) {
    showAndAttachSprite(std::make_shared<sfx::AttackPredictionSprite>(attack, defence), unit, true);
}

std::string GameUIController::damageMovement(double amount) {
    // Casting NaN or an infinity to an integer is undefined, so those show as "0". Otherwise 12.7
    // gives "12", -3.9 gives "-3" and -0.4 gives "0".
    if (!std::isfinite(amount)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(amount)));
}

void GameUIController::onExplosion(GameUISfxEvent& event) {
    if (event.unit) showAndAttachSprite(std::make_shared<sfx::ExplosionSprite>(), *event.unit);
}

// Picture and sound go together: when the event yields no unit, neither happens.
void GameUIController::effectOnCell(SfxEvent& event, const std::string& armature, const char* sound) {
    Unit* unit = event.targetUnit();
    if (!unit) return;
    showAndAttachSprite(std::make_shared<sfx::SfxSprite>(armature), *unit);
    playSound(sound);
}

void GameUIController::onAttackBonus(SfxEvent& event) {
    // Whatever is neither high nor medium counts as "Low"; that is enough because the constructor
    // subscribes this handler to just three types. The grade completes the armature path.
    const std::string grade = event.type() == SfxEvent::EVENT_ATTACK_BONUS_HIGH     ? "High"
                              : event.type() == SfxEvent::EVENT_ATTACK_BONUS_MEDIUM ? "Medium"
                                                                                    : "Low";
    effectOnCell(event, "Sprites/UI/AttackBonus/" + grade, SND_POWER_UP);
}

void GameUIController::onNoBonus(SfxEvent&) {
    playSound(SND_NO_BONUS);
}

void GameUIController::onDefenseBonus(SfxEvent& event) {
    effectOnCell(event, "Sprites/UI/DefenseBonus/Normal", SND_POWER_DOWN);
}

void GameUIController::onHealUnit(SfxEvent& event) {
    effectOnCell(event, "Sprites/UI/BuildingHeal", SND_POWER_UP);
}

// Unlike the bonus and heal effects, this one plays no sound of its own.
void GameUIController::onDamageTaken(SfxEvent& event) {
    if (Unit* unit = event.targetUnit()) showDamage(*unit, event.amount);
}

// Target markers.

void GameUIController::onShowTargets(GameUIMultiSfxEvent& event) {
    // Entries whose delayed call has already run are dropped first, so the list holds only markers
    // still waiting to appear.
    std::erase_if(_pendingTargets, [](const PendingTarget& p) { return !p.call.active(); });
    // k counts only non-null units, so a null entry leaves no gap in the rhythm. Four units appear
    // after 0, 0.1, 0.2 and 0.3 seconds.
    int k = 0;
    for (Unit* unit : event.units) {
        if (!unit) continue;
        auto marker = std::make_shared<sfx::TargetSprite>();
        track(marker);
        const auto at = armaturePosition(*unit);
        // All markers are attached and placed now; only their appearance is staggered. The delayed
        // call can therefore hold a weak pointer and relies on the display tree to keep the marker
        // alive.
        effectContainer(*unit)->addChild(marker);
        marker->setPosition(at.x, at.y);
        if (k == 0) {
            showTarget(marker);
        } else {
            std::weak_ptr<sfx::TargetSprite> weak = marker;
            auto call = platform::Tweener::instance().delayedCall(k * TARGET_STAGGER_SECONDS, [this, weak] {
                if (auto m = weak.lock()) showTarget(m);
            });
            // Kept so that a hide request or teardown can reach the marker before its turn comes.
            _pendingTargets.push_back({marker, call});
        }
        ++k;
    }
}

void GameUIController::showTarget(const std::shared_ptr<sfx::TargetSprite>& marker) {
    // A marker can be destroyed during its delay while something still holds the object; it must
    // then neither show nor sound.
    if (marker->isDestroyed()) return;
    marker->show();
    playSound(SND_SHOW_TARGET);
}

void GameUIController::cancelPendingTargets() {
    // The list is moved out before the loop, so the iteration stays valid even if destroying a
    // marker leads back into this class.
    auto pending = std::move(_pendingTargets);
    _pendingTargets.clear();
    for (auto& p : pending) {
        // A marker not shown yet would never hear the hide request and would stay on the map.
        if (p.call.active())
            if (auto marker = p.marker.lock()) marker->destroy();
        // Cancelling comes after the test above, which needs to see whether the call was still
        // waiting. Markers already shown are left to the hide event.
        p.call.cancel();
    }
}

void GameUIController::onHideTargets(GameUIMultiSfxEvent&) {
    // The two steps cover different markers: those still waiting are destroyed directly, then the
    // event on the bus reaches those already shown. Reversed, a waiting marker would miss the
    // event.
    cancelPendingTargets();
    platform::Event hide(sfx::TargetSprite::HIDE_TARGETS);
    currentGame::events::MainEventDispatcher::get_instance().dispatchEvent(hide);
}

// Bookkeeping.

void GameUIController::track(const std::shared_ptr<sfx::SfxSprite>& effect) {
    // Effects end by themselves after playing, so each new one is a chance to sweep out those that
    // are gone or destroyed.
    std::erase_if(_effects, [](const auto& w) {
        auto e = w.lock();
        return !e || e->isDestroyed();
    });
    _effects.push_back(effect);
}

// Turn banners and target markers are counted too, including markers waiting for their delay,
// because they also go through track. Finished entries not yet swept out are ignored.
std::size_t GameUIController::liveEffectCount() const {
    return static_cast<std::size_t>(std::count_if(_effects.begin(), _effects.end(), [](const auto& w) {
        auto e = w.lock();
        return e && !e->isDestroyed();
    }));
}

void GameUIController::removeAllEffects() {
    // Delayed calls go first, so no marker can appear once the effects have been cleared.
    cancelPendingTargets();
    // As with the pending targets, the loop walks a local list, so _effects may change while
    // effects are being destroyed.
    auto effects = std::move(_effects);
    _effects.clear();
    for (auto& weak : effects)
        if (auto effect = weak.lock()) effect->destroy();
}

void GameUIController::destroy() {
    // Listeners go first, so that no request arriving during the teardown can start a new tween or
    // effect.
    _listeners.cancelAll();
    _messageFade.cancel();
    // The group and the slid panels belong to the layout and may outlive the HUD, so their tweens
    // are stopped while the objects themselves stay. A panel halted in mid-slide keeps the
    // position it had reached.
    if (auto group = _messageGroup.lock()) platform::Tweener::instance().killTweensOf(group.get());
    for (auto& weak : _slid)
        if (auto panel = weak.lock()) platform::Tweener::instance().killTweensOf(panel.get());
    _slid.clear();
    removeAllEffects();
}

} // namespace currentGame::ui
