/*
 * Builds the controller on first use; after a reset the next get_instance makes a new, unpaused
 * one, and references obtained earlier must not be used.
 */
#include "currentGame/gameController/GameController.h"

#include <memory>

namespace currentGame::gameController {

namespace {
std::unique_ptr<GameController>& slot() {
    static std::unique_ptr<GameController> instance;
    return instance;
}
} // namespace

GameController& GameController::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<GameController>();
    return *s;
}

void GameController::reset() {
    slot().reset();
}

} // namespace currentGame::gameController
