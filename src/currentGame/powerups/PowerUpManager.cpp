#include "currentGame/powerups/PowerUpManager.h"

namespace currentGame::powerups {

namespace {
std::shared_ptr<PowerUpManager>& slot() {
    static std::shared_ptr<PowerUpManager> instance;
    return instance;
}
} // namespace

std::shared_ptr<PowerUpManager> PowerUpManager::get_shared() {
    auto& s = slot();
    if (!s) s = std::make_shared<PowerUpManager>();
    return s;
}

PowerUpManager& PowerUpManager::get_instance() {
    return *get_shared();
}

void PowerUpManager::reset() {
    slot().reset();
}

void PowerUpManager::update() {
    // No power-up kind exists yet, so there is nothing in force to sweep.
}

} // namespace currentGame::powerups
