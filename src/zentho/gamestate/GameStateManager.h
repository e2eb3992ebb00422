#pragma once

#include "zentho/SaveGame.h"
#include "zentho/gamestate/IGameState.h"

#include <memory>
#include <string>

namespace zentho::gamestate {

// Owns the one live game record and moves it between memory and the saved-game store.
// Holders of the record share it: after `reset` they keep the old object while `get_gameState`
// gives the new one.
class GameStateManager {
public:
    static constexpr const char* STORE_PREFIX = "zenthoGames-";
    static constexpr const char* GAME_ID = "Tarnovel";
    static constexpr const char* STORE_SUFFIX = "-Options";
    static std::string storeName() { return std::string(STORE_PREFIX) + GAME_ID + STORE_SUFFIX; }

    // The singleton; the first call opens the store in the user's data folder.
    static GameStateManager& get_instance();
    // Drops the singleton and its store (tests, or after the data folder changed).
    static void resetInstance();

    explicit GameStateManager(std::unique_ptr<SaveGame> store);
    GameStateManager(const GameStateManager&) = delete;
    GameStateManager& operator=(const GameStateManager&) = delete;

    // Makes `record` the live record, then loads.
    void init(std::shared_ptr<IGameState> record);
    // Re-reads the store into the live record; on the first run stores the record's defaults first.
    void load();
    // Writes the live record to the store.
    void save();
    // Replaces the live record by a fresh one of the same class and saves it.
    void reset();

    std::shared_ptr<IGameState> get_gameState() const { return _gameState; }
    // The live record as the game's own class, or null before `init` or when it is of another class.
    template <class T> std::shared_ptr<T> get_gameStateAs() const {
        return std::dynamic_pointer_cast<T>(_gameState);
    }

    const SaveGame& store() const { return *_store; }

private:
    std::unique_ptr<SaveGame> _store;
    std::shared_ptr<IGameState> _gameState;
};

} // namespace zentho::gamestate
