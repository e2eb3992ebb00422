#include "zentho/gamestate/GameStateManager.h"

namespace zentho::gamestate {

namespace {
std::unique_ptr<GameStateManager>& slot() {
    static std::unique_ptr<GameStateManager> instance;
    return instance;
}
} // namespace

GameStateManager& GameStateManager::get_instance() {
    if (!slot()) slot() = std::make_unique<GameStateManager>(std::make_unique<SaveGame>(storeName()));
    return *slot();
}

void GameStateManager::resetInstance() {
    slot().reset();
}

GameStateManager::GameStateManager(std::unique_ptr<SaveGame> store) : _store(std::move(store)) {}

void GameStateManager::init(std::shared_ptr<IGameState> record) {
    _gameState = std::move(record);
    load();
}

void GameStateManager::load() {
    if (!_gameState) return;
    if (_store->isFirstTime()) _store->save(_gameState->toObject());
    // Keep the record alive through fromObject even if a hook it runs resets the manager.
    auto record = _gameState;
    record->setSourceName(_store->path().string());
    if (const platform::Value* payload = _store->load()) record->fromObject(*payload);
}

void GameStateManager::save() {
    if (!_gameState) return;
    _store->save(_gameState->toObject());
}

void GameStateManager::reset() {
    if (!_gameState) return;
    _gameState->reset();
    _gameState = _gameState->createFresh();
    save();
}

} // namespace zentho::gamestate
