#pragma once

#include "zentho/statelib/IAlwaysUpdatable.h"

#include <memory>

namespace currentGame::powerups {

// Holds the power-ups in force and drops those whose time is up, every frame after the states.
class PowerUpManager : public zentho::statelib::IAlwaysUpdatable {
public:
    static PowerUpManager& get_instance();
    // The instance as the state manager keeps it.
    static std::shared_ptr<PowerUpManager> get_shared();
    static void reset();

    void update() override;
};

} // namespace currentGame::powerups
