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
    // Writes the live record to the store. The record's payload is built at once; the durable write
    // runs on the store's writer thread, and a save asked for while one is under way is merged into it.
    void save();
    // Waits until every save so far is on disk (or failed); false when the last one failed.
    bool waitForSaves();
    // The same for the singleton, when it exists (before the program ends).
    static void finishSaves();
    // Keeps a dated copy of the store file before the next save writes over a part of it that
    // cannot be used (a member record that cannot be restored, a refused settings text).
    void keepDamagedCopy(const std::string& reason);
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
