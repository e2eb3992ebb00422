#pragma once

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundChannel.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace platform::audio {

// The process's mixer and its live channels. Completions from the device are queued by the mixer
// and turned into channel events only in `pump`, which the frame loop calls once per frame.
class AudioSystem {
public:
    // The installed mixer; on first use the SDL device is opened, or a silent mixer when there is none.
    static Mixer& mixer();
    static void setMixer(std::shared_ptr<Mixer> mixer);
    // Stops every channel and forgets the mixer (tests start clean; the next use opens a new one).
    static void reset();

    // Decodes the asset at `assetPath` (under the assets folder, platform::AssetFiles); null with a trace
    // naming the file when it is missing or unreadable. A file decoded before and still held is shared.
    static std::shared_ptr<const SoundData> load(const std::string& assetPath);
    // Starts decoding the asset on a worker thread, so that the next `load` of it takes the sound
    // (waiting only for what is left) instead of decoding on the game's thread: a music track takes
    // tens of ms. Nothing is traced until that `load`. The mixer's `load` must then be safe on any
    // thread, as SdlMixer's is.
    static void prefetch(const std::string& assetPath);
    // Starts a playback; null when the mixer had no free channel.
    static std::shared_ptr<SoundChannel> play(const std::shared_ptr<const SoundData>& sound, bool music,
                                              double startMs, SoundTransform transform);
    // Sends SOUND_COMPLETE on every channel that ended since the last pump.
    static void pump();
    static std::size_t liveChannels();

private:
    friend class SoundChannel;
    static void forget(Mixer::Handle handle);
};

} // namespace platform::audio
