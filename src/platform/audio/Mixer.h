#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::audio {

// A decoded sound held by a mixer. Only the mixer that made it can play it.
class SoundData {
public:
    virtual ~SoundData() = default;
    virtual double lengthMs() const = 0;
};

// The playback device under the sound channels. The game plays through SdlMixer; tests install
// a recording fake. Every call comes from the game's thread.
class Mixer {
public:
    using Handle = std::uint64_t; // one playback; 0 is none

    virtual ~Mixer() = default;
    // Decodes the file at `path`; null when it is missing or cannot be decoded.
    virtual std::shared_ptr<const SoundData> load(const std::string& path) = 0;
    // Starts one playback `startMs` into the sound. Music goes to the channels kept for music so that
    // two tracks can sound at once. 0 when no channel is free.
    virtual Handle play(const std::shared_ptr<const SoundData>& sound, bool music, double startMs,
                        double volume) = 0;
    virtual void setVolume(Handle handle, double volume) = 0;
    // Ends a playback at once; it is not reported by `takeFinished`.
    virtual void stop(Handle handle) = 0;
    // Playbacks that reached their end since the last call, in the order they ended.
    virtual std::vector<Handle> takeFinished() = 0;
};

// A mixer without a device: loads nothing, so nothing plays.
class NullMixer final : public Mixer {
public:
    std::shared_ptr<const SoundData> load(const std::string&) override { return nullptr; }
    Handle play(const std::shared_ptr<const SoundData>&, bool, double, double) override { return 0; }
    void setVolume(Handle, double) override {}
    void stop(Handle) override {}
    std::vector<Handle> takeFinished() override { return {}; }
};

} // namespace platform::audio
