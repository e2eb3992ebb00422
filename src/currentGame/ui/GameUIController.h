#pragma once

#include "currentGame/ui/UIComponent.h"
#include "currentGame/ui/UIHideDirection.h"
#include "platform/EventDispatcher.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>
#include <vector>

namespace zentho::controller {
class LayoutController;
}
namespace currentGame::mapElements::units {
class Unit;
}
namespace currentGame::sfx {
class SfxSprite;
class TargetSprite;
} // namespace currentGame::sfx
namespace currentGame::ui::events {
class GameUIEvent;
class GameUIMessageEvent;
class GameUIMultiSfxEvent;
class GameUIPanelVisibilityEvent;
class GameUISfxEvent;
class GameUISpriteVisibilityEvent;
class SfxEvent;
} // namespace currentGame::ui::events

namespace currentGame::ui {

// The battle HUD. It works on the controls of the battle layout (found by name through the layout
// controller), on the battle's back layer and on the units' sprites, and hears every request on the
// event bus: buttons on and off, panel slides, the centred message, the turn banner, target markers
// and the effects over units with their sounds.
// `destroy` (also run by the destructor) cancels its listeners, its tweens and delayed calls, and
// removes every effect it started that is still playing.
class GameUIController {
public:
    using Unit = mapElements::units::Unit;

    static constexpr double MESSAGE_FADE_SECONDS = 0.3;
    static constexpr double TARGET_STAGGER_SECONDS = 0.1;
    static constexpr double BANNER_X = 400;
    static constexpr double BANNER_Y = 240;

    GameUIController(std::shared_ptr<platform::DisplayObject> touchLayer,
                     std::shared_ptr<platform::DisplayObjectContainer> backLayer,
                     std::shared_ptr<const zentho::controller::LayoutController> layoutController);
    ~GameUIController();
    GameUIController(const GameUIController&) = delete;
    GameUIController& operator=(const GameUIController&) = delete;

    platform::DisplayObjectPtr getComponentForId(UIComponent component) const;
    void activateButton(UIComponent component);
    void deactivateButton(UIComponent component);
    void activateAllButtons(platform::Event& event);
    void deactivateAllButtons(platform::Event& event);

    // Slides the panel in (to 0 on the direction's axis) or out by `hidePercent` of its size.
    void changeComponentVisibility(const platform::DisplayObjectPtr& panel, bool visible,
                                   UIHideDirection direction, double time = 1.5, double hidePercent = 0.8,
                                   bool disableMouse = true);
    void changePanelVisibility(events::GameUIPanelVisibilityEvent& event);
    void changeSpriteVisibility(events::GameUISpriteVisibilityEvent& event);

    // Puts the effect at the unit's armature, on the unit's sprite or on the back layer, and plays it once.
    void showAndAttachSprite(const std::shared_ptr<sfx::SfxSprite>& effect, Unit& unit,
                             bool onBackLayer = false);
    void showFirstAttack(Unit& unit);
    void showDamage(Unit& unit, double amount);
    void showCritical(Unit& unit);
    void showAttackPrediction(int attack, int defence, Unit& unit);

    // Every effect this HUD started that is still on screen is destroyed at once.
    void removeAllEffects();
    std::size_t liveEffectCount() const;
    void destroy();

    // The number movement of a damage effect: the amount cut towards zero, with its sign.
    static std::string damageMovement(double amount);

private:
    void onActivateButton(events::GameUIEvent& event);
    void onDeactivateButton(events::GameUIEvent& event);
    void onOverlay(platform::Event& event);
    void onShowTurnMessage(events::GameUIEvent& event);
    void onShowMessage(events::GameUIMessageEvent& event);
    void onShowTargets(events::GameUIMultiSfxEvent& event);
    void onHideTargets(events::GameUIMultiSfxEvent& event);
    void onExplosion(events::GameUISfxEvent& event);
    void onAttackBonus(events::SfxEvent& event);
    void onNoBonus(events::SfxEvent& event);
    void onDefenseBonus(events::SfxEvent& event);
    void onHealUnit(events::SfxEvent& event);
    void onDamageTaken(events::SfxEvent& event);

    void setButtons(bool on, platform::Event& event);
    void setButton(UIComponent component, bool on);
    // An effect over the unit on the event's cell, with its sound; nothing on an empty cell.
    void effectOnCell(events::SfxEvent& event, const std::string& armature, const char* sound);
    void track(const std::shared_ptr<sfx::SfxSprite>& effect);
    void showTarget(const std::shared_ptr<sfx::TargetSprite>& marker);
    void cancelPendingTargets();

    std::shared_ptr<platform::DisplayObject> _uiOverlay;
    std::shared_ptr<platform::DisplayObjectContainer> _uiBackOverlay;
    std::shared_ptr<const zentho::controller::LayoutController> _uiController;
    std::weak_ptr<platform::DisplayObject> _messageGroup;
    platform::Subscriptions _listeners;
    platform::TweenHandle _messageFade;
    struct PendingTarget {
        std::weak_ptr<sfx::TargetSprite> marker;
        platform::TweenHandle call;
    };
    std::vector<PendingTarget> _pendingTargets;
    std::vector<std::weak_ptr<sfx::SfxSprite>> _effects;
    std::vector<std::weak_ptr<platform::DisplayObject>> _slid;
};

} // namespace currentGame::ui
