#include "currentGame/media/MediaPlayer.h"
#include "currentGame/media/SoundIds.h"
#include "platform/Trace.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using currentGame::media::MediaPlayer;

// Every id of the sound table plays from the shipped files on the real mixer, music tracks at once.
TEST(SoundAssets, EveryIdOfTheTablePlaysFromTheShippedFiles) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto mixer = platform::audio::SdlMixer::open();
    if (!mixer) GTEST_SKIP() << "no audio driver";
    platform::audio::AudioSystem::setMixer(mixer);
    MediaPlayer::reset();
    {
        platform::TraceCapture traces;
        for (const auto& entry : currentGame::media::SOUND_TABLE) {
            auto* e = MediaPlayer::get_instance().play(std::string(entry.id));
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->get_isPlaying()) << entry.id << " " << entry.path;
        }
        EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();
    }
    MediaPlayer::reset();
    platform::audio::AudioSystem::reset();
}
