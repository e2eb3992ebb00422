/*
 * Runs the real SDL mixer against short generated WAV files and checks which playbacks report
 * their end. The fixture opens a mixer and writes a 60 ms tone for every test; the tests load it,
 * start playbacks and poll `takeFinished` through `waitFinished`. Playback runs in real time, so
 * the tests wait for ends with a time limit.
 */
#include "platform/audio/SdlMixer.h"
#include "../../support/TempDir.h"
#include "platform/audio/AudioSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

using platform::audio::SdlMixer;

namespace {

// Writes a 16-bit mono PCM WAV of `ms` milliseconds of a quiet square wave.
std::filesystem::path writeWav(const std::filesystem::path& path, int ms) {
    // For 60 ms this gives 22050 * 60 / 1000 = 1323 samples, or 2646 bytes.
    const std::uint32_t rate = 22050, samples = rate * ms / 1000, dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    // Both helpers write the bytes as they lie in memory, which matches the little-endian WAV
    // format on a little-endian host.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header less 8 is 36, plus the
    // samples.
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    // The format chunk: its size of 16, PCM, one channel, the sample rate, bytes per second, bytes
    // per sample frame and bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (std::uint32_t i = 0; i < samples; ++i)
        u16(static_cast<std::uint16_t>((i / 50) % 2 ? 800 : -800));
    return path;
}

// Polls up to 300 times with 10 ms pauses, about three seconds. On a timeout it returns what has
// arrived, so a lost end fails the caller's comparison and does not hang the test.
std::vector<SdlMixer::Handle> waitFinished(SdlMixer& mixer, std::size_t count) {
    std::vector<SdlMixer::Handle> all;
    for (int i = 0; i < 300 && all.size() < count; ++i) {
        for (auto h : mixer.takeFinished())
            all.push_back(h);
        if (all.size() < count) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return all;
}

struct SdlMixerTest : ::testing::Test {
    void SetUp() override {
        // The last argument of 0 keeps a driver already chosen in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // A device an earlier test left open through the audio system would keep this one shut.
        platform::audio::AudioSystem::reset();
        mixer = SdlMixer::open();
        // The dummy driver is always there: a mixer that cannot open is a broken audio layer.
        ASSERT_NE(mixer, nullptr) << "the audio device did not open on " << SDL_GetCurrentAudioDriver();
        wav = writeWav(dir.path() / "tone.wav", 60);
    }
    void TearDown() override {
        mixer.reset();
        platform::audio::AudioSystem::reset();
    }
    testsupport::TempDir dir;
    std::shared_ptr<SdlMixer> mixer;
    std::filesystem::path wav;
};

} // namespace

TEST_F(SdlMixerTest, MusicAndEffectsPlayAtOnceAndTheirEndsArriveOnTheCallingThread) {
    auto sound = mixer->load(wav.string());
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), 60, 1);
    // Two music tracks and an effect at the same time.
    const auto a = mixer->play(sound, true, 0, 0.5);
    const auto b = mixer->play(sound, true, 30, 0.5);
    const auto c = mixer->play(sound, false, 0, 1);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    ASSERT_NE(c, 0u);
    auto done = waitFinished(*mixer, 3);
    // Three ends close together may arrive in any order. Sorting compares them as a set, and
    // relies on handles growing with each play.
    std::sort(done.begin(), done.end());
    EXPECT_EQ(done, (std::vector<SdlMixer::Handle>{a, b, c}));
}

TEST_F(SdlMixerTest, StoppedPlaybacksAreNotReportedAndStartsPastTheEndEndAtOnce) {
    auto sound = mixer->load(wav.string());
    ASSERT_NE(sound, nullptr);
    const auto stopped = mixer->play(sound, true, 0, 1);
    mixer->stop(stopped);
    const auto past = mixer->play(sound, false, 5000, 1);
    const auto normal = mixer->play(sound, false, 0, 1);
    auto done = waitFinished(*mixer, 2);
    // Not sorted here: the start at 5000 ms lies past the 60 ms tone, so its end must come before
    // that of the normal playback.
    EXPECT_EQ(done, (std::vector<SdlMixer::Handle>{past, normal}));
    // The stopped playback must not turn up late either.
    EXPECT_TRUE(mixer->takeFinished().empty());
}

TEST_F(SdlMixerTest, MissingOrDamagedFilesGiveNoSound) {
    EXPECT_EQ(mixer->load("/nonexistent/none.wav"), nullptr);
    const auto junk = dir.path() / "junk.wav";
    // Starts with the right four letters but has no valid chunks behind them, so the loader has to
    // fail on the content.
    std::ofstream(junk) << "RIFF not really";
    EXPECT_EQ(mixer->load(junk.string()), nullptr);
}
