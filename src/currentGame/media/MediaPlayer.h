#pragma once

#include "platform/EventDispatcher.h"
#include "platform/audio/SoundTransform.h"
#include "zentho/media/MediaElement.h"

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>
#include <string>

namespace currentGame::media {

// All sound of the game, addressed by sound id. One element per id, one shared volume for effects and
// one for music, on/off switches for both, pause and resume, and a weighted rotation of tracks.
class MediaPlayer {
public:
    using Weights = tsl::ordered_map<std::string, double>;
    struct Volumes {
        double sfx = 0.7;
        double music = 0.7;
    };
    // Where the live settings' volumes are read; the game record installs it.
    using VolumeSource = std::function<Volumes()>;

    static MediaPlayer& get_instance();
    static void reset();
    static void setVolumeSource(VolumeSource source);

    MediaPlayer();
    ~MediaPlayer();
    MediaPlayer(const MediaPlayer&) = delete;
    MediaPlayer& operator=(const MediaPlayer&) = delete;

    // Plays the element of `id` and returns it; an id without an entry plays nothing and gives null.
    zentho::media::MediaElement* play(const std::string& id, bool loop = false, double startAt = 0);
    void stop(const std::string& id);
    // Decodes the sound of `id` ahead of its first play, off the game's thread (music, while the
    // screen that plays it builds).
    void prepare(const std::string& id);
    void fadeOutAndStop(const std::string& id, double duration);
    // The element of `id`, or null.
    zentho::media::MediaElement* element(const std::string& id) const;

    void set_sfxEnabled(bool on);
    void set_musicEnabled(bool on);
    bool get_sfxEnabled() const { return _sfxEnabled; }
    bool get_musicEnabled() const { return _musicEnabled; }
    double get_sfxVolume() const;
    double get_musicVolume() const;

    // Silences both kinds while the program is away; `resumeAll` switches on what was on.
    void pauseAll();
    void resumeAll();

    // Plays the ids one after another, each drawn by weight and played once from 50 ms in.
    void loopBetween(const Weights& weights);
    void stopLoopBetween();
    bool isRotating() const { return _rotating; }
    zentho::media::MediaElement* rotationElement() const { return _rotationElement; }

private:
    void applyTransform(bool music);
    void chooseNext();
    void onRotationComplete(platform::Event& event);

    tsl::ordered_map<std::string, std::unique_ptr<zentho::media::MediaElement>> _sounds;
    platform::audio::SoundTransform _sfxTransform;
    platform::audio::SoundTransform _musicTransform;
    bool _sfxEnabled = true;
    bool _musicEnabled = true;
    bool _pausedSfxWasOn = false;
    bool _pausedMusicWasOn = false;
    bool _rotating = false;
    Weights _weights;
    zentho::media::MediaElement* _rotationElement = nullptr;
};

} // namespace currentGame::media
