/*
 * Plays decoded chunks on a fixed set of slots, one per device channel, each tagged with the
 * handle of its current playback. `play` picks a free slot, holds the sound there and publishes
 * the handle; then either the audio thread or `stop` swaps the handle to 0, and whichever does so
 * first decides whether an ending is reported. Only handles and the finished queue cross threads,
 * through atomics and a mutex. The sound and tail of an ended playback stay in the slot until it
 * is reused or the mixer goes.
 */
#include "platform/audio/SdlMixer.h"

#include "platform/Trace.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>

namespace platform::audio {

namespace {
// The device callback is a plain function without a user pointer, so it finds the mixer here. It
// also limits the process to one open SdlMixer at a time.
std::atomic<SdlMixer*> g_active{nullptr};

// Owns its chunk and frees it with the last reference. A playing slot holds such a reference, so
// the samples outlive the caller's copy.
class SdlSound final : public SoundData {
public:
    SdlSound(Mix_Chunk* chunk, double lengthMs) : chunk(chunk), _lengthMs(lengthMs) {}
    ~SdlSound() override { Mix_FreeChunk(chunk); }
    double lengthMs() const override { return _lengthMs; }
    Mix_Chunk* chunk;

private:
    double _lengthMs;
};

int toMixVolume(double volume) {
    // Written as a negation so that NaN also gives silence. With a maximum of 128, a volume of 0.5
    // becomes 64.
    if (!(volume > 0)) return 0;
    if (volume >= 1) return MIX_MAX_VOLUME;
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}
} // namespace

std::shared_ptr<SdlMixer> SdlMixer::open() {
    if (g_active.load()) {
        trace("SdlMixer: the audio device is already open");
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        trace(std::string("No audio device, playing silently: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        trace(std::string("Cannot open the audio device, playing silently: ") + Mix_GetError());
        // Each failure undoes just the steps already taken, leaving SDL's audio as it was found.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::shared_ptr<SdlMixer> mixer(new SdlMixer());
    int frequency = 44100, channels = 2;
    Uint16 format = MIX_DEFAULT_FORMAT;
    // The device may open with other settings than those asked for, and byte offsets and lengths
    // must follow the real ones. 16-bit stereo gives 2 * 2 = 4 bytes a frame.
    Mix_QuerySpec(&frequency, &format, &channels);
    mixer->_frequency = frequency;
    mixer->_frameBytes = static_cast<int>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    mixer->_slots = std::make_unique<Slot[]>(CHANNELS);
    Mix_AllocateChannels(CHANNELS);
    Mix_ReserveChannels(MUSIC_CHANNELS);
    // Set after the slots exist and before the callback is registered, since the callback reads
    // both.
    g_active = mixer.get();
    Mix_ChannelFinished(&SdlMixer::onChannelFinished);
    return mixer;
}

SdlMixer::~SdlMixer() {
    // Unhooked before the halt, so halting all channels queues no endings. The slots are released
    // only after the halt, when nothing reads their samples any more.
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    g_active = nullptr;
    for (int i = 0; i < CHANNELS; ++i)
        release(_slots[i]);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMixer::onChannelFinished(int channel) {
    SdlMixer* self = g_active.load();
    if (!self || channel < 0 || channel >= CHANNELS) return;
    // Taking the handle and clearing it is one atomic step, so a `stop` at the same moment cannot
    // claim the same playback.
    const Handle handle = self->_slots[channel].handle.exchange(0);
    if (handle == 0) return; // stopped on purpose
    std::lock_guard<std::mutex> lock(self->_finishedMutex);
    self->_finished.push_back(handle);
}

std::shared_ptr<const SoundData> SdlMixer::load(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        trace("Cannot decode sound " + path + ": " + Mix_GetError());
        return nullptr;
    }
    // Bytes divided by bytes per second: 176400 bytes at 4 bytes a frame and 44100 Hz are 1000 ms.
    const double lengthMs = 1000.0 * chunk->alen / (static_cast<double>(_frameBytes) * _frequency);
    return std::make_shared<SdlSound>(chunk, lengthMs);
}

// Must run only when the channel no longer plays. Freeing the tail leaves the samples alone, as
// they belong to the sound in `keep`; the tail goes first because it points into them.
void SdlMixer::release(Slot& slot) {
    if (slot.tail) Mix_FreeChunk(slot.tail);
    slot.tail = nullptr;
    slot.keep.reset();
}

Mixer::Handle SdlMixer::play(const std::shared_ptr<const SoundData>& sound, bool music, double startMs,
                             double volume) {
    // A null sound, or one made by another kind of mixer, gives no playback.
    auto* sdl = dynamic_cast<const SdlSound*>(sound.get());
    if (!sdl) return 0;
    Mix_Chunk* chunk = sdl->chunk;
    Uint32 offset = 0;
    if (startMs > 0) {
        // Rounded down to whole frames so that the start never falls inside a sample or swaps left
        // and right. At 44100 Hz and 4 bytes a frame, 10.5 ms is 463.05 frames, so 463 frames or
        // 1852 bytes.
        const double frames = std::floor(startMs * _frequency / 1000.0);
        const double bytes = frames * _frameBytes;
        // Compared as doubles before the cast, so a huge start position is held at the end of the
        // chunk instead of overflowing 32 bits.
        offset = bytes >= chunk->alen ? chunk->alen : static_cast<Uint32>(bytes);
    }
    const Handle handle = _nextHandle++;
    // Needs no free channel: the handle goes straight to the queue and comes out of the next
    // `takeFinished`. An empty chunk is excluded and goes to a channel as usual.
    if (offset >= chunk->alen && chunk->alen > 0) {
        // Starting at or past the end: the playback is over at once.
        std::lock_guard<std::mutex> lock(_finishedMutex);
        _finished.push_back(handle);
        return handle;
    }

    const int channel = freeChannel(music);
    if (channel < 0) {
        if (music) trace("All music channels are busy: a track was not played");
        return 0;
    }
    Slot& slot = _slots[channel];
    release(slot); // what played here before has ended
    if (offset > 0) {
        slot.tail = Mix_QuickLoad_RAW(chunk->abuf + offset, chunk->alen - offset);
        if (!slot.tail) return 0;
    }
    slot.keep = sound;
    Mix_Volume(channel, toMixVolume(volume));
    // Published before the start, so even a playback that ends at once is reported under its handle.
    slot.handle = handle;
    if (Mix_PlayChannel(channel, slot.tail ? slot.tail : chunk, 0) < 0) {
        // Withdrawn again, because the caller gets 0 and must not see an ending for a playback it
        // never received.
        slot.handle = 0;
        release(slot);
        return 0;
    }
    return handle;
}

int SdlMixer::freeChannel(bool music) const {
    // Music looks only at channels 0 to 3 and effects only at 4 to 31, so neither can use up the
    // other's.
    const int first = music ? 0 : MUSIC_CHANNELS;
    const int end = music ? MUSIC_CHANNELS : CHANNELS;
    for (int i = first; i < end; ++i)
        if (_slots[i].handle.load() == 0 && !Mix_Playing(i)) return i;
    return -1;
}

// Must not be asked for 0, which would match the first idle slot; `setVolume` and `stop` return
// early for that reason.
int SdlMixer::channelOf(Handle handle) const {
    for (int i = 0; i < CHANNELS; ++i)
        if (_slots[i].handle.load() == handle) return i;
    return -1;
}

void SdlMixer::setVolume(Handle handle, double volume) {
    if (handle == 0) return;
    if (int channel = channelOf(handle); channel >= 0) Mix_Volume(channel, toMixVolume(volume));
}

void SdlMixer::stop(Handle handle) {
    if (handle == 0) return;
    const int channel = channelOf(handle);
    if (channel < 0) return;
    // If the audio thread clears the handle between the lookup and the exchange, the ending is
    // already claimed there and the channel is left alone.
    Handle expected = handle;
    // Cleared first, so the halt is not reported as an ending.
    if (!_slots[channel].handle.compare_exchange_strong(expected, 0)) return; // it ended meanwhile
    Mix_HaltChannel(channel);
    release(_slots[channel]);
}

std::vector<SdlMixer::Handle> SdlMixer::takeFinished() {
    std::vector<Handle> out;
    {
        std::lock_guard<std::mutex> lock(_finishedMutex);
        // Swapping keeps the lock short for the audio thread and leaves the queue empty, so each
        // ending is handed out once.
        out.swap(_finished);
    }
    return out;
}

} // namespace platform::audio
