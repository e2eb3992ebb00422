#pragma once

#include "platform/Event.h"
#include "zentho/config/RowMap.h"
#include "zentho/skeletal/Armature.h"

#include <functional>
#include <string>

namespace currentGame::mapElements::units {
class Unit;
}

namespace currentGame::mapElements::units::unit {

// A unit's look: its armature in its member's colour, the health panel behind it, the movement and
// attack sounds, and the end of the "attack" and "die" movements, which drive the battle.
class Animation {
public:
    static constexpr const char* PANEL_LEFT = "Sprites/UI/HealthPanelLeft";
    static constexpr const char* PANEL_RIGHT = "Sprites/UI/HealthPanelRight";
    static constexpr const char* EXPLOSION_SOUND = "SND_EXPLOSION_LIGHT";

    Animation(const zentho::config::RowMap& row, Unit& unit);
    ~Animation();
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Builds (again) the armature in the colour's atlas and the panel showing `health`.
    void skin(const std::string& colour, const std::string& avatar, bool faceLeft, double health = 10);
    void updateHealthPanel(double health);
    void startTurn();
    void startAttack();
    void proceedMovement();
    void endMovement();
    // Plays "attack" once in 0.3 s with its sound; `callback` runs when the movement has completed.
    void attack(std::function<void()> callback = {});
    void endAttack() {}
    void endTurn();
    // Plays "die" once; its end announces the death on the bus. The explosion sounds in any case.
    void die();
    // Releases the armature and the panel and stops listening to them.
    void destroy();

    // Plays a movement of the unit's armature, when it has one.
    void play(const std::string& movement);

    const zentho::skeletal::ArmaturePtr& get_armature() const { return _armature; }
    const zentho::skeletal::ArmaturePtr& get_healthPanel() const { return _healthPanel; }
    const std::string& get_armatureName() const { return _armatureName; }
    bool attackEnded = false;

private:
    void onAttackComplete(platform::Event& event);
    void onDieComplete(platform::Event& event);
    void playPanelBackground(const std::string& movement);
    void releaseArmatures();

    Unit* _unit;
    std::string _armatureName;
    zentho::skeletal::ArmaturePtr _armature;
    zentho::skeletal::ArmaturePtr _healthPanel;
    std::function<void()> _attackCallback;
};

} // namespace currentGame::mapElements::units::unit
