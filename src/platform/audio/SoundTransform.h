#pragma once

namespace platform::audio {

// The volume applied to a playback, 0 (silent) to 1.
struct SoundTransform {
    double volume = 1;
    bool operator==(const SoundTransform&) const = default;
};

} // namespace platform::audio
