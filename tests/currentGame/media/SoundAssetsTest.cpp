#include "currentGame/media/MediaPlayer.h"
#include "currentGame/media/SoundIds.h"
#include "platform/Trace.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlMixer.h"

#include <gtest/gtest.h>

#include <cstdlib>

using currentGame::media::MediaPlayer;

namespace {
// Whatever an earlier test left open goes first, so the real device can open here; whatever this
// test leaves goes after it, also when it fails.
struct SoundAssets : ::testing::Test {
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        resetAudio();
    }
    void TearDown() override { resetAudio(); }
    static void resetAudio() {
        MediaPlayer::reset();
        platform::audio::AudioSystem::reset();
    }
};
} // namespace

// Every id of the sound table plays from the shipped files on the real mixer, music tracks at once.
TEST_F(SoundAssets, EveryIdOfTheTablePlaysFromTheShippedFiles) {
    auto mixer = platform::audio::SdlMixer::open();
    // The dummy driver is always there: a mixer that cannot open is a broken audio layer.
    ASSERT_NE(mixer, nullptr) << "the audio device did not open";
    platform::audio::AudioSystem::setMixer(mixer);
    {
        platform::TraceCapture traces;
        for (const auto& entry : currentGame::media::SOUND_TABLE) {
            auto* e = MediaPlayer::get_instance().play(std::string(entry.id));
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->get_isPlaying()) << entry.id << " " << entry.path;
        }
        EXPECT_TRUE(traces.lines().empty()) << traces.lines().front();
    }
}
