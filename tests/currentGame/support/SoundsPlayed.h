#pragma once

// What the sound player asked of a recording mixer, by the game's sound ids.

#include "../../platform/audio/FakeMixer.h"
#include "currentGame/media/SoundIds.h"

#include <string>
#include <vector>

namespace testsupport {

// The sound ids played so far, in order.
inline std::vector<std::string> soundsPlayed(const testing_audio::FakeMixer& mixer) {
    std::vector<std::string> ids;
    for (auto handle : mixer.order) {
        const std::string& path = mixer.at(handle).path;
        for (const auto& entry : currentGame::media::SOUND_TABLE)
            if (path.size() >= entry.path.size() &&
                path.compare(path.size() - entry.path.size(), entry.path.size(), entry.path) == 0) {
                ids.emplace_back(entry.id);
                break;
            }
    }
    return ids;
}

inline bool soundPlaying(const testing_audio::FakeMixer& mixer, const std::string& id) {
    for (const auto& entry : currentGame::media::SOUND_TABLE)
        if (entry.id == id)
            for (const auto& [handle, playback] : mixer.playbacks)
                if (playback.playing && playback.path.find(entry.path) != std::string::npos) return true;
    return false;
}

} // namespace testsupport
