/*
 * Decides deployments by chance, with one random number compared against a fixed threshold per
 * level.
 */
#include "currentGame/ai/tactic/behaviours/deploy/DeployStrategies.h"

#include "platform/Services.h"

namespace currentGame::ai::tactic::behaviours::deploy {

namespace {
// Strictly below: a draw of 0 still fails a chance of 0.
bool below(double chance) {
    return platform::Services::random().next() < chance;
}
} // namespace

bool DeployStrategies::none() {
    return below(0);
}
bool DeployStrategies::low() {
    return below(0.05);
}
bool DeployStrategies::normal() {
    return below(0.2);
}
bool DeployStrategies::high() {
    return below(1);
}

} // namespace currentGame::ai::tactic::behaviours::deploy
