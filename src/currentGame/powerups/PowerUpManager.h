#pragma once

#include "currentGame/powerups/PowerUp.h"
#include "zentho/statelib/IAlwaysUpdatable.h"

#include <array>
#include <memory>
#include <vector>

namespace currentGame::powerups {

// Holds the power-ups in force and drops those whose time is up, every frame after the states.
class PowerUpManager : public zentho::statelib::IAlwaysUpdatable {
public:
    using PowerUpPtr = std::shared_ptr<PowerUp>;

    static PowerUpManager& get_instance();
    // The instance as the state manager keeps it.
    static std::shared_ptr<PowerUpManager> get_shared();
    static void reset();

    // The giver may keep the power-up to consume it later; the manager destroys it once swept.
    void add(PowerUpPtr powerUp);
    // The summed strength of the kind's power-ups in force; 0 for none.
    double getActiveStrength(PowerUpType type) const;
    const std::vector<PowerUpPtr>& get_activePowerups(PowerUpType type) const;

    // Removes and destroys every power-up no longer in force.
    void update() override;

private:
    std::array<std::vector<PowerUpPtr>, types::enumCount<PowerUpType>()> _activePowerups;
};

} // namespace currentGame::powerups
