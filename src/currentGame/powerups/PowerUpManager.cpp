/*
 * Keeps power-ups in one list per kind, indexed by the enum value, and sums the strengths of those
 * still in force. An expired one counts for nothing at once, even before update sweeps it out.
 */
#include "currentGame/powerups/PowerUpManager.h"

#include <algorithm>
#include <cstddef>

namespace currentGame::powerups {

namespace {
std::shared_ptr<PowerUpManager>& slot() {
    static std::shared_ptr<PowerUpManager> instance;
    return instance;
}

std::size_t indexOf(PowerUpType type) {
    return static_cast<std::size_t>(types::enumIndex(type));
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

// Drops only this reference: a holder of get_shared keeps the old instance, while the next call
// makes a new one.
void PowerUpManager::reset() {
    slot().reset();
}

void PowerUpManager::add(PowerUpPtr powerUp) {
    if (!powerUp) return;
    _activePowerups[indexOf(powerUp->get_type())].push_back(std::move(powerUp));
}

double PowerUpManager::getActiveStrength(PowerUpType type) const {
    double sum = 0;
    for (const auto& p : _activePowerups[indexOf(type)])
        if (p->isActive()) sum += p->get_strength();
    return sum;
}

const std::vector<PowerUpManager::PowerUpPtr>& PowerUpManager::get_activePowerups(PowerUpType type) const {
    return _activePowerups[indexOf(type)];
}

void PowerUpManager::update() {
    // Collected first, so no array is changed while it is walked.
    std::vector<PowerUpPtr> expired;
    for (const auto& list : _activePowerups)
        for (const auto& p : list)
            if (!p->isActive()) expired.push_back(p);
    for (const auto& p : expired) {
        auto& list = _activePowerups[indexOf(p->get_type())];
        // The find succeeds because p came from this very list; a power-up added twice was
        // collected twice, and each pass erases one copy.
        list.erase(std::find(list.begin(), list.end(), p));
        p->destroy();
    }
}

} // namespace currentGame::powerups
