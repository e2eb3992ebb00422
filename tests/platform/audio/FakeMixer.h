/*
 * Stands in for the audio device so that tests can inspect what was asked of it. `load` hands out
 * a FakeSound that remembers its path, `play` turns it into a Playback under a new handle, and
 * later calls change that record by handle. Records stay after a playback ends, so tests can still
 * look at them. Only `finish` queues an end for `takeFinished`; `stop` silences a playback without
 * reporting it.
 */
#pragma once

#include "platform/audio/Mixer.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_audio {

// A mixer that plays nothing and records everything; tests end playbacks by hand with `finish`.
class FakeMixer final : public platform::audio::Mixer {
public:
    struct FakeSound final : platform::audio::SoundData {
        explicit FakeSound(std::string p) : path(std::move(p)) {}
        double lengthMs() const override { return 1000; }
        std::string path;
    };
    struct Playback {
        std::string path;
        bool music = false;
        double startMs = 0;
        double volume = 0;
        bool playing = true;
    };

    std::shared_ptr<const platform::audio::SoundData> load(const std::string& path) override {
        // Logged before the check for a missing file, so failed loads count too.
        loads.push_back(path);
        // Matches any part of the path, so a bare file name is enough to make a load fail.
        if (missing && path.find(*missing) != std::string::npos) return nullptr;
        return std::make_shared<FakeSound>(path);
    }
    Handle play(const std::shared_ptr<const platform::audio::SoundData>& sound, bool music, double startMs,
                double volume) override {
        // Handle 0 means that nothing plays; no record is made and no handle is used up.
        if (noFreeChannel) return 0;
        // A null sound, or one of another type, is recorded with an empty path.
        auto* fake = dynamic_cast<const FakeSound*>(sound.get());
        const Handle h = next++;
        playbacks[h] = {fake ? fake->path : std::string(), music, startMs, volume, true};
        order.push_back(h);
        return h;
    }
    void setVolume(Handle h, double volume) override {
        // A playback that has ended keeps the last volume it had while playing.
        if (auto it = playbacks.find(h); it != playbacks.end() && it->second.playing)
            it->second.volume = volume;
    }
    void stop(Handle h) override {
        if (auto it = playbacks.find(h); it != playbacks.end()) it->second.playing = false;
    }
    // Leaves the queue empty, so each end is reported once.
    std::vector<Handle> takeFinished() override { return std::exchange(finished, {}); }

    // Ends a playback as the device would; reported at the next pump.
    void finish(Handle h) {
        // Expects a handle that `play` returned, as indexing the map would add a record for an
        // unknown one.
        playbacks[h].playing = false;
        finished.push_back(h);
    }
    Handle last() const { return order.empty() ? 0 : order.back(); }
    const Playback& at(Handle h) const { return playbacks.at(h); }
    int playingCount() const {
        int n = 0;
        for (auto& [h, p] : playbacks)
            n += p.playing ? 1 : 0;
        return n;
    }
    // Path suffix of the basename, e.g. "FOOT.wav" for the last playback.
    std::string lastFile() const {
        // Throws std::out_of_range when nothing has been played, since handle 0 has no record. A
        // path without a slash comes back whole, because npos + 1 wraps to 0.
        auto p = at(last()).path;
        return p.substr(p.find_last_of('/') + 1);
    }

    std::vector<std::string> loads;
    std::map<Handle, Playback> playbacks;
    std::vector<Handle> order;
    std::vector<Handle> finished;
    std::optional<std::string> missing;
    bool noFreeChannel = false;
    Handle next = 1;
};

} // namespace testing_audio
