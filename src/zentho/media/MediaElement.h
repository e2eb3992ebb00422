#pragma once

#include "platform/EventDispatcher.h"
#include "platform/audio/SoundChannel.h"
#include "platform/audio/SoundTransform.h"

#include <memory>
#include <string>

namespace zentho::media {

// One sound asset, loaded at its first play, played, looped, faded out and stopped.
// Listeners added to the element go to its live channel (SoundChannel::SOUND_COMPLETE is the one
// anybody uses); without a live channel an added listener is dropped.
class MediaElement {
public:
    explicit MediaElement(std::string path, bool isMusic = false);
    ~MediaElement();
    MediaElement(const MediaElement&) = delete;
    MediaElement& operator=(const MediaElement&) = delete;

    // Plays once from `startAt` milliseconds; with `loop` it starts again from there after every end.
    // A play while playing starts a second playback over the first; only the newest is tracked.
    void play(bool loop = false, double startAt = 0);
    // Decodes the sound on a worker thread ahead of its first play, so that the play does not
    // decode it on the game's thread; a screen calls it for its music while it builds.
    void prepare();
    void stop();
    // Tweens the live playback's volume to 0 over `duration` seconds, then stops.
    void fadeOutAndStop(double duration);

    void set_soundTransform(platform::audio::SoundTransform transform);
    platform::audio::SoundTransform get_soundTransform() const { return _transform; }
    bool get_isPlaying() const { return _playing; }
    bool isMusic() const { return _isMusic; }
    bool isSFX() const { return !_isMusic; }
    const std::string& path() const { return _path; }
    bool get_loop() const { return _loop; }
    double get_startAt() const { return _startAt; }

    platform::Subscription addEventListener(const std::string& type,
                                            platform::EventDispatcher::Handler handler,
                                            const platform::ListenerKey& key);
    template <class T, class E>
    platform::Subscription addEventListener(const std::string& type, T* owner, void (T::*method)(E&)) {
        if (!_channel) return {};
        return _channel->addEventListener(type, owner, method);
    }
    void removeEventListener(const std::string& type, const platform::ListenerKey& key);
    template <class T, class E>
    void removeEventListener(const std::string& type, T* owner, void (T::*method)(E&)) {
        removeEventListener(type, platform::ListenerKey::of(owner, method));
    }
    bool hasEventListener(const std::string& type) const;
    bool dispatchEvent(platform::Event& event);

private:
    void start(bool loop, double startAt);
    void onChannelComplete(platform::Event& event);
    void detachChannel();

    std::string _path;
    bool _isMusic;
    bool _loadTried = false;
    std::shared_ptr<const platform::audio::SoundData> _sound;
    std::shared_ptr<platform::audio::SoundChannel> _channel;
    platform::audio::SoundTransform _transform;
    bool _loop = false;
    double _startAt = 0;
    bool _playing = false;
    unsigned long long _playSerial = 0; // counts calls of `play`, not the restarts of a loop
    // Lets a fade's end know whether this element still exists.
    std::shared_ptr<MediaElement*> _self;
};

} // namespace zentho::media
