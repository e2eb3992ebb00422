/*
 * Installs two callbacks that join player and record: the player pulls volumes when it needs them,
 * while settings reads push the enable flags to it.
 */
#include "currentGame/media/SoundSettings.h"

#include "currentGame/gamestate/GameState.h"
#include "currentGame/media/MediaPlayer.h"
#include "zentho/gamestate/GameStateManager.h"

namespace currentGame::media {

void connectSoundToGameRecord() {
    MediaPlayer::setVolumeSource([] {
        auto record =
            zentho::gamestate::GameStateManager::get_instance().get_gameStateAs<gamestate::GameState>();
        // Without a record the default volumes apply, 0.7 for both kinds; the record is looked up
        // on each call, so a replaced one is followed.
        if (!record) return MediaPlayer::Volumes{};
        const auto& settings = record->get_settings();
        return MediaPlayer::Volumes{settings.sfxVolume, settings.musicVolume};
    });
    gamestate::GameState::setOnSettingsRead([](const settings::Settings& settings) {
        auto& player = MediaPlayer::get_instance();
        player.set_sfxEnabled(settings.sfxEnabled);
        player.set_musicEnabled(settings.musicEnabled);
    });
}

} // namespace currentGame::media
