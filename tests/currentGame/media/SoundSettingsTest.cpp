/*
 * Saves sound settings through the game state manager, reads them back as a new run would and
 * checks what the media player makes of them. connectSoundToGameRecord joins the two sides:
 * reading a record sets the player's switches, while volumes are taken from the live record. All
 * of these are process-wide, so the fixture first points them at a temporary directory and a fake
 * mixer and undoes that afterwards.
 */
#include "currentGame/media/SoundSettings.h"

#include "../../platform/audio/FakeMixer.h"
#include "../../support/TempDir.h"
#include "currentGame/gamestate/GameState.h"
#include "currentGame/media/MediaPlayer.h"
#include "platform/UserDataDir.h"
#include "platform/audio/AudioSystem.h"
#include "zentho/gamestate/GameStateManager.h"

#include <gtest/gtest.h>

using currentGame::gamestate::GameState;
using currentGame::media::MediaPlayer;
using zentho::gamestate::GameStateManager;

namespace {
struct SoundSettingsTest : ::testing::Test {
    void SetUp() override {
        platform::UserDataDir::setOverride(dir.path());
        GameStateManager::resetInstance();
        mixer = std::make_shared<testing_audio::FakeMixer>();
        platform::audio::AudioSystem::setMixer(mixer);
        MediaPlayer::reset();
        currentGame::media::connectSoundToGameRecord();
    }
    void TearDown() override {
        MediaPlayer::reset();
        MediaPlayer::setVolumeSource(nullptr);
        // The settings hook and the volume source are static and would outlast the fixture, so
        // both are cleared here.
        GameState::setOnSettingsRead(nullptr);
        platform::audio::AudioSystem::reset();
        GameStateManager::resetInstance();
        platform::UserDataDir::clearOverride();
    }
    static GameState& live() { return *GameStateManager::get_instance().get_gameStateAs<GameState>(); }
    testsupport::TempDir dir;
    std::shared_ptr<testing_audio::FakeMixer> mixer;
};
} // namespace

TEST_F(SoundSettingsTest, StoredSettingsSetTheSwitchesAndVolumesComeFromTheLiveRecord) {
    GameStateManager::get_instance().init(std::make_shared<GameState>());
    live().get_settings().musicEnabled = false;
    live().get_settings().sfxVolume = 0.3;
    live().get_settings().musicVolume = 0.9;
    GameStateManager::get_instance().save();

    // A new run: the start-up read creates the player and switches music off.
    MediaPlayer::reset();
    GameStateManager::resetInstance();
    // The record passed in is new, so music off and the 0.3 below can only come from the saved
    // file.
    GameStateManager::get_instance().init(std::make_shared<GameState>());
    auto& player = MediaPlayer::get_instance();
    EXPECT_TRUE(player.get_sfxEnabled());
    EXPECT_FALSE(player.get_musicEnabled());
    EXPECT_DOUBLE_EQ(player.get_sfxVolume(), 0.3);

    player.play("MUSIC_STRATEGIC", true);
    EXPECT_EQ(mixer->at(mixer->last()).volume, 0); // silent until music is switched on
    player.play("SND_BUTTON_CLICK");
    EXPECT_DOUBLE_EQ(mixer->at(mixer->last()).volume, 0.3);
    player.set_musicEnabled(true);
    // order[0] is the music started first; it rises from 0 to the stored 0.9 without a new play.
    EXPECT_DOUBLE_EQ(mixer->at(mixer->order[0]).volume, 0.9);
}
