// Time to decode each sound of the table on the SDL mixer (music is decoded whole into memory), the
// memory the decoded sounds take, and the cost of switching effects off and on over the whole table.
#include "currentGame/media/MediaPlayer.h"
#include "currentGame/media/SoundIds.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/SdlMixer.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {
double msSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}
// A high-water mark that never falls, in kilobytes on Linux. A difference of two readings
// therefore shows growth of the peak, not the memory in use.
long peakKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

int main() {
    // The last argument 0 keeps a driver already chosen in the environment; otherwise the dummy
    // driver lets the benchmark run without sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto mixer = platform::audio::SdlMixer::open();
    if (!mixer) {
        std::puts("no audio driver");
        return 1;
    }
    platform::audio::AudioSystem::setMixer(mixer);
    // Taken after the mixer is open, so that its own memory is not counted as sound data.
    const long before = peakKb();
    std::vector<std::shared_ptr<const platform::audio::SoundData>> kept;
    double effectsMs = 0, musicMs = 0;
    for (const auto& entry : currentGame::media::SOUND_TABLE) {
        const auto start = std::chrono::steady_clock::now();
        auto sound = platform::audio::AudioSystem::load(std::string(entry.path));
        const double ms = msSince(start);
        (entry.music ? musicMs : effectsMs) += ms;
        // A sound that did not load is shown with length 0.0, and the time of the attempt still
        // counts.
        if (entry.music)
            std::printf("decode %-16s %8.1f ms  %7.1f s long\n", std::string(entry.id).c_str(), ms,
                        sound ? sound->lengthMs() / 1000 : 0.0);
        // Holding every sound until the end makes their memory add up in the peak.
        kept.push_back(sound);
    }
    std::printf("decode all 25 effects     %8.1f ms\n", effectsMs);
    std::printf("decode all 3 music ids    %8.1f ms\n", musicMs);
    std::printf("peak memory growth        %8ld KB\n", peakKb() - before);

    auto& player = currentGame::media::MediaPlayer::get_instance();
    const int rounds = 10000;
    const auto start = std::chrono::steady_clock::now();
    // Even rounds switch off and odd ones on, so consecutive calls always ask for opposite states
    // and the last leaves effects on.
    for (int i = 0; i < rounds; ++i)
        player.set_sfxEnabled(i % 2 != 0);
    // Microseconds per single switch: 50 ms over 10000 rounds prints 5.000.
    std::printf("effects switch            %8.3f us\n", msSince(start) * 1000 / rounds);
    currentGame::media::MediaPlayer::reset();
    platform::audio::AudioSystem::reset();
    return 0;
}
