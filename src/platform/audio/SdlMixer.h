#pragma once

#include "platform/audio/Mixer.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

struct Mix_Chunk;

namespace platform::audio {

// Sound on SDL2_mixer. Every sound, music included, is decoded whole into a chunk, so that two music
// tracks can play at once on the channels kept for music. SDL_mixer reports a finished channel from
// its audio thread; the report is only queued here and handed out by `takeFinished` on the game's thread.
class SdlMixer final : public Mixer {
public:
    static constexpr int CHANNELS = 32;
    static constexpr int MUSIC_CHANNELS = 4; // channels 0..3, never picked for effects

    // Opens the default audio device; null (with a trace) when there is none.
    static std::shared_ptr<SdlMixer> open();
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    // Safe on any thread: it only decodes.
    std::shared_ptr<const SoundData> load(const std::string& path) override;
    Handle play(const std::shared_ptr<const SoundData>& sound, bool music, double startMs,
                double volume) override;
    void setVolume(Handle handle, double volume) override;
    void stop(Handle handle) override;
    std::vector<Handle> takeFinished() override;

private:
    SdlMixer() = default;
    struct Slot {
        // The playback on this channel; the audio thread swaps it to 0 when it reports the end, so a
        // channel is only reused once its last ending has been queued.
        std::atomic<Handle> handle{0};
        std::shared_ptr<const SoundData> keep; // game thread only: the sound stays while it plays
        Mix_Chunk* tail = nullptr;             // game thread only: a view into `keep` past a start position
    };
    static void onChannelFinished(int channel);
    int channelOf(Handle handle) const;
    int freeChannel(bool music) const;
    void release(Slot& slot);

    std::unique_ptr<Slot[]> _slots;
    Handle _nextHandle = 1;
    int _frameBytes = 4;
    int _frequency = 44100;
    std::mutex _finishedMutex;
    std::vector<Handle> _finished;
};

} // namespace platform::audio
