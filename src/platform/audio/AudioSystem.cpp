/*
 * Keeps one process-wide registry that ties mixer handles to the channel objects the game holds.
 * `load` looks for a shared sound, then a prefetched one, and decodes only when both are missing.
 * `play` enters a channel under its handle; it leaves through `pump` when it ended by itself,
 * through `forget` when it was stopped, or through `reset`. Each of these paths zeroes the
 * channel's handle, which makes later calls on that channel harmless no-ops for the device.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/AssetFiles.h"
#include "platform/BackgroundJob.h"
#include "platform/Trace.h"
#include "platform/audio/SdlMixer.h"

#include <vector>

namespace platform::audio {

namespace {
// Sounds are held weakly and channels strongly: dropping a sound frees its cache entry's data once
// nothing else uses it, while a channel nobody kept still gets its completion.
struct Registry {
    std::shared_ptr<Mixer> mixer;
    // A channel stays alive while it plays, whoever else holds it.
    std::unordered_map<Mixer::Handle, std::shared_ptr<SoundChannel>> live;
    // Elements over the same file share its decoded sound while any of them holds it.
    std::unordered_map<std::string, std::weak_ptr<const SoundData>> decoded;
    PrefetchTable<std::shared_ptr<const SoundData>> prefetched; // by file, for the installed mixer
};
Registry& registry() {
    static Registry r;
    return r;
}
} // namespace

Mixer& AudioSystem::mixer() {
    auto& r = registry();
    if (!r.mixer) {
        // A failed opening is remembered as the silent mixer, so the device is not tried again
        // until `reset` or `setMixer` clears it.
        r.mixer = SdlMixer::open();
        if (!r.mixer) r.mixer = std::make_shared<NullMixer>();
    }
    return *r.mixer;
}

void AudioSystem::setMixer(std::shared_ptr<Mixer> mixer) {
    // Old channels must be stopped on the mixer that issued their handles, so this comes before
    // the new one is installed. Passing null makes the next `mixer` call open the device.
    reset();
    registry().mixer = std::move(mixer);
}

void AudioSystem::reset() {
    auto& r = registry();
    // The channels move to a local map, so they are released only when the function ends, with the
    // registry already emptied. They get no SOUND_COMPLETE.
    auto live = std::move(r.live);
    r.live.clear();
    for (auto& [handle, channel] : live) {
        if (r.mixer) r.mixer->stop(handle);
        channel->finished();
    }
    // Sounds can be played only by the mixer that made them, so none may be shared with the next
    // one.
    r.decoded.clear();
    r.prefetched.clear(); // decodes under way finish into nothing
    r.mixer.reset();
}

std::shared_ptr<const SoundData> AudioSystem::load(const std::string& assetPath) {
    const auto file = AssetFiles::resolve(assetPath).string();
    // The reference stays valid through the decode, since an unordered_map does not move its
    // elements when it grows.
    auto& cached = registry().decoded[file];
    if (auto sound = cached.lock()) return sound;
    auto job = registry().prefetched.take(file);
    auto sound = job ? job->take() : mixer().load(file);
    if (!sound) trace("Cannot load sound " + file + ": it stays silent");
    // A failed load stores an empty pointer, so the next `load` of that file tries again.
    cached = sound;
    return sound;
}

void AudioSystem::prefetch(const std::string& assetPath) {
    const auto file = AssetFiles::resolve(assetPath).string();
    auto& r = registry();
    if (r.decoded[file].lock()) return;
    mixer(); // opened here, on the game's thread
    // The job holds its own reference to the mixer, which keeps it alive if the registry lets go
    // of it during the decode.
    r.prefetched.start(file, [mixer = r.mixer, file] { return mixer->load(file); });
}

std::shared_ptr<SoundChannel> AudioSystem::play(const std::shared_ptr<const SoundData>& sound, bool music,
                                                double startMs, SoundTransform transform) {
    if (!sound) return nullptr;
    const auto handle = mixer().play(sound, music, startMs, transform.volume);
    if (handle == 0) return nullptr;
    auto channel = std::make_shared<SoundChannel>(handle, transform);
    // A start past the end gives a handle that is already queued as finished; entering it here,
    // before the next `pump`, lets that channel complete too.
    registry().live[handle] = channel;
    return channel;
}

void AudioSystem::pump() {
    auto& r = registry();
    if (!r.mixer) return;
    for (auto handle : r.mixer->takeFinished()) {
        auto it = r.live.find(handle);
        // Looked up afresh for each handle, because a listener may stop another channel of the
        // same batch; that one is then gone from the map and sends nothing.
        if (it == r.live.end()) continue;
        auto channel = std::move(it->second);
        // Erased and marked finished before the event goes out, so a listener can start or stop
        // sounds without disturbing this step, and sees `isPlaying` as false.
        r.live.erase(it);
        channel->finished();
        Event complete(SoundChannel::SOUND_COMPLETE);
        channel->dispatchEvent(complete);
    }
}

std::size_t AudioSystem::liveChannels() {
    return registry().live.size();
}

void AudioSystem::forget(Mixer::Handle handle) {
    auto& r = registry();
    auto it = r.live.find(handle);
    if (it == r.live.end()) return;
    auto keep = std::move(it->second); // released after the erase, so a destructor cannot re-enter the map
    r.live.erase(it);
    if (r.mixer) r.mixer->stop(handle);
}

void SoundChannel::set_soundTransform(SoundTransform transform) {
    _transform = transform;
    // After the end the new transform is still remembered, but no device channel is touched.
    if (_handle != 0) AudioSystem::mixer().setVolume(_handle, transform.volume);
}

void SoundChannel::stop() {
    if (_handle == 0) return;
    const auto handle = _handle;
    // Cleared before `forget`, which may release the last reference to this object; no member is
    // used after that call.
    _handle = 0;
    AudioSystem::forget(handle);
}

} // namespace platform::audio
