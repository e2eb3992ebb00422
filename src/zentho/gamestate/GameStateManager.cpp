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
    // Keep the record and the payload alive through fromObject even if a hook it runs saves or
    // resets the manager: both would replace what the store holds.
    auto record = _gameState;
    record->setSourceName(_store->path().string());
    const platform::Value* stored = _store->load();
    if (!stored) return;
    const platform::Value payload = *stored;
    // A refused part is copied aside at once: a hook run by the read may already save.
    record->setRefusalHandler([this](const std::string& reason) { keepDamagedCopy(reason); });
    record->fromObject(payload);
    record->setRefusalHandler(nullptr);
}

void GameStateManager::save() {
    if (!_gameState) return;
    _store->save(_gameState->toObject());
}

bool GameStateManager::waitForSaves() {
    return _store->waitForWrites();
}

void GameStateManager::finishSaves() {
    if (slot()) slot()->waitForSaves();
}

void GameStateManager::keepDamagedCopy(const std::string& reason) {
    _store->keepCopy(reason);
}

void GameStateManager::reset() {
    if (!_gameState) return;
    _gameState->reset();
    _gameState = _gameState->createFresh();
    save();
}

} // namespace zentho::gamestate
