#include "zentho/gamestate/GameStateManager.h"

#include "../../support/TempDir.h"
#include "currentGame/gamestate/GameState.h"
#include "platform/Clock.h"
#include "platform/Services.h"
#include "platform/Trace.h"
#include "platform/UserDataDir.h"

#include <gtest/gtest.h>

#include <fstream>

using currentGame::gamestate::GameState;
using currentGame::settings::DifficultyMode;
using zentho::gamestate::GameStateManager;

namespace {

class GameStateManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        platform::Services::setClock(std::make_shared<platform::ManualClock>(1798596900.0));
        GameStateManager::resetInstance();
    }
    void TearDown() override {
        GameStateManager::resetInstance();
        platform::UserDataDir::clearOverride();
        platform::Services::reset();
    }

    // A new run of the program: a fresh manager and record over the same folder.
    std::shared_ptr<GameState> restart() {
        GameStateManager::resetInstance();
        auto record = std::make_shared<GameState>();
        GameStateManager::get_instance().init(record);
        return record;
    }
    static GameState& live() { return *GameStateManager::get_instance().get_gameStateAs<GameState>(); }
    std::filesystem::path storeFile() const { return dir.path() / "zenthoGames-Tarnovel-Options.json"; }
    static platform::Value stored() {
        const platform::Value* v = GameStateManager::get_instance().store().load();
        return v ? *v : platform::Value("<empty store>");
    }

    static std::string slurp(const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    testsupport::TempDir dir;
};

} // namespace

TEST_F(GameStateManagerTest, TheFirstRunStoresTheDefaults) {
    EXPECT_EQ(GameStateManager::storeName(), "zenthoGames-Tarnovel-Options");
    auto record = restart();
    ASSERT_TRUE(GameStateManager::get_instance().waitForSaves());
    EXPECT_TRUE(std::filesystem::exists(storeFile()));
    EXPECT_EQ(stored(), GameState().toObject());
    EXPECT_EQ(record.get(), &live());
    EXPECT_TRUE(live().get_firstPlay());
    EXPECT_FALSE(live().hasLegacyIdleInfo); // cleared in memory by the read
}

TEST_F(GameStateManagerTest, LoadDropsUnsavedChangesAndSaveSurvivesARestart) {
    restart();
    live().set_coins(5);
    GameStateManager::get_instance().load();
    EXPECT_EQ(live().get_coins(), 0);

    live().set_coins(7);
    live().get_settings().difficulty = DifficultyMode::DIFFICULT_HARD;
    live().getScenarioIdleInfo("MAIN")["player1"] = "record";
    live().initialSessionDate = platform::Date{1.7e12};
    GameStateManager::get_instance().save();
    GameStateManager::get_instance().save(); // the last write wins, the same payload twice

    restart();
    EXPECT_EQ(live().get_coins(), 7);
    EXPECT_EQ(live().get_settings().difficulty, DifficultyMode::DIFFICULT_HARD);
    EXPECT_EQ(live().scenariosIdleInfo.at("MAIN").at("player1"), "record");
    EXPECT_EQ(live().initialSessionDate, platform::Date{1.7e12});
}

TEST_F(GameStateManagerTest, NothingIsReadOrWrittenBeforeInit) {
    GameStateManager::get_instance().load();
    GameStateManager::get_instance().save();
    GameStateManager::get_instance().reset();
    EXPECT_EQ(GameStateManager::get_instance().get_gameState(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(storeFile()));
}

TEST_F(GameStateManagerTest, ResetStoresAFreshRecordWhileOldHoldersKeepTheirs) {
    restart();
    auto old = GameStateManager::get_instance().get_gameStateAs<GameState>();
    old->set_currentScenario("FROZEN");
    old->set_firstPlay(false);
    old->getScenarioIdleInfo("FROZEN")["cpu1"] = "c";
    GameStateManager::get_instance().save();

    GameStateManager::get_instance().reset();
    EXPECT_NE(old.get(), &live());
    EXPECT_EQ(old->get_currentScenario(), "FROZEN");
    EXPECT_EQ(live().get_currentScenario(), "MAIN");
    EXPECT_TRUE(live().get_firstPlay());
    EXPECT_EQ(stored(), GameState().toObject());

    restart();
    EXPECT_EQ(live().scenariosIdleInfo.size(), 1u);
    EXPECT_TRUE(live().scenariosIdleInfo.at("MAIN").empty());
}

TEST_F(GameStateManagerTest, ADamagedStoreIsKeptAsideAndTheGameStartsFresh) {
    restart();
    live().set_coins(3);
    GameStateManager::get_instance().save();
    ASSERT_TRUE(GameStateManager::get_instance().waitForSaves());
    std::string saved;
    {
        std::ifstream in(storeFile(), std::ios::binary);
        saved.assign(std::istreambuf_iterator<char>(in), {});
    }
    std::ofstream(storeFile(), std::ios::binary | std::ios::trunc) << saved.substr(0, saved.size() - 10);

    platform::TraceCapture traces;
    restart();
    EXPECT_TRUE(traces.contains("kept it as"));
    EXPECT_TRUE(
        std::filesystem::exists(dir.path() / "zenthoGames-Tarnovel-Options.json.damaged-20261230-021500"));
    EXPECT_EQ(live().get_coins(), 0);
    EXPECT_EQ(stored(), GameState().toObject()); // the defaults were written as on a first run
}

TEST_F(GameStateManagerTest, ARefusedPartOfTheStoreIsCopiedAsideBeforeTheNextSaveReplacesIt) {
    const std::pair<const char*, platform::Value> damaged[] = {
        {"settings", "{\"$class\":"},
        {"scenariosIdleInfo", "[1,"},
        {"playSessions", -3},
    };
    for (const auto& [key, value] : damaged) {
        SCOPED_TRACE(key);
        testsupport::TempDir folder;
        platform::UserDataDir::setOverride(folder.path());
        const auto file = folder.path() / "zenthoGames-Tarnovel-Options.json";
        {
            platform::Value payload = GameState().toObject();
            payload.asRecord()->fields.set(key, value);
            payload.asRecord()->fields.set("coins", 4);
            platform::LocalStore store(GameStateManager::storeName(), folder.path());
            store.set("payload", payload);
            ASSERT_TRUE(store.flush());
        }
        const std::string before = slurp(file);
        platform::TraceCapture traces;
        restart();
        EXPECT_EQ(live().get_coins(), 4); // the rest of the record is taken
        EXPECT_TRUE(traces.contains("in " + file.string() + " ("));
        const auto copy = folder.path() / "zenthoGames-Tarnovel-Options.json.damaged-20261230-021500";
        EXPECT_TRUE(traces.contains("The saved game " + file.string()));
        EXPECT_TRUE(traces.contains("kept a copy as " + copy.string()));
        // The next save writes the record's own value over the refused one; the copy keeps it.
        GameStateManager::get_instance().save();
        ASSERT_TRUE(GameStateManager::get_instance().waitForSaves());
        EXPECT_NE(slurp(file), before);
        EXPECT_EQ(slurp(copy), before);
        GameStateManager::resetInstance();
    }
    platform::UserDataDir::setOverride(dir.path());
    platform::TraceCapture traces;
    restart(); // a sound store: nothing is copied
    EXPECT_FALSE(traces.contains("kept a copy"));
}

TEST_F(GameStateManagerTest, APayloadThatIsNoRecordIsCopiedAsideBeforeTheDefaultsReplaceIt) {
    {
        platform::LocalStore store(GameStateManager::storeName(), dir.path());
        store.set("payload", platform::Array{1, 2});
        ASSERT_TRUE(store.flush());
    }
    std::string before;
    {
        std::ifstream in(storeFile(), std::ios::binary);
        before.assign(std::istreambuf_iterator<char>(in), {});
    }
    platform::TraceCapture traces;
    restart();
    const auto copy = dir.path() / "zenthoGames-Tarnovel-Options.json.damaged-20261230-021500";
    EXPECT_TRUE(traces.contains("kept a copy as " + copy.string()));
    std::ifstream in(copy, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    EXPECT_EQ(stored(), GameState().toObject()); // a first run: the defaults were stored
    EXPECT_TRUE(live().get_firstPlay());
}

TEST_F(GameStateManagerTest, ASaveDuringTheReadLeavesTheReadWhole) {
    restart();
    live().getScenarioIdleInfo("MAIN")["player1"] = "stored";
    GameStateManager::get_instance().save();
    // Whatever reacts to the settings read may write the record; the rest of the read must still
    // come from the payload it started with.
    GameState::setOnSettingsRead([](const auto&) { GameStateManager::get_instance().save(); });
    live().getScenarioIdleInfo("MAIN")["player1"] = "unsaved";
    GameStateManager::get_instance().load();
    GameState::setOnSettingsRead(nullptr);
    EXPECT_EQ(live().scenariosIdleInfo.at("MAIN").at("player1"), "stored");
}
