#pragma once

#include "currentGame/powerups/PowerUpType.h"
#include "zentho/utils/SimpleTimerComponent.h"

#include <memory>

namespace currentGame::powerups {

// A modifier of one kind with a strength, in force from the moment it is given until its duration,
// counted on the wall clock from `consume`, has run out. One never consumed stays in force.
class PowerUp {
public:
    PowerUp(PowerUpType type, double seconds, double strength);

    // Starts the countdown; a second call keeps the first due time.
    void consume();
    // False once consumed and due, and after `destroy`.
    bool isActive() const;
    PowerUpType get_type() const { return _type; }
    double get_strength() const { return _strength; }
    double get_seconds() const { return _seconds; }
    void destroy();

private:
    PowerUpType _type;
    double _seconds;
    double _strength;
    std::unique_ptr<zentho::utils::SimpleTimerComponent> _timer;
};

} // namespace currentGame::powerups
