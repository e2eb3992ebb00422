#pragma once

#include "platform/EventDispatcher.h"
#include "platform/audio/Mixer.h"
#include "platform/audio/SoundTransform.h"

namespace platform::audio {

// One playback of a sound. Sends SOUND_COMPLETE when it reaches its end by itself (never after
// `stop`), always on the game's thread from AudioSystem::pump.
class SoundChannel : public EventDispatcher {
public:
    static constexpr const char* SOUND_COMPLETE = "soundComplete";

    SoundChannel(Mixer::Handle handle, SoundTransform transform) : _handle(handle), _transform(transform) {}

    bool isPlaying() const { return _handle != 0; }
    SoundTransform get_soundTransform() const { return _transform; }
    void set_soundTransform(SoundTransform transform);
    void stop();

private:
    friend class AudioSystem;
    void finished() { _handle = 0; }
    Mixer::Handle _handle;
    SoundTransform _transform;
};

} // namespace platform::audio
