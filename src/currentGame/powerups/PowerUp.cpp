/*
 * Ties a power-up's life to one timer: consume starts it, isActive checks it, and destroy drops
 * it, after which consume does nothing.
 */
#include "currentGame/powerups/PowerUp.h"

namespace currentGame::powerups {

PowerUp::PowerUp(PowerUpType type, double seconds, double strength)
    : _type(type), _seconds(seconds), _strength(strength),
      _timer(std::make_unique<zentho::utils::SimpleTimerComponent>()) {}

void PowerUp::consume() {
    if (_timer) _timer->start(_seconds);
}

bool PowerUp::isActive() const {
    return _timer && !_timer->isDue();
}

void PowerUp::destroy() {
    if (_timer) _timer->stop();
    _timer.reset();
}

} // namespace currentGame::powerups
