/*
 * Builds one element per row of the sound table and steers them by id. Volume goes out by kind: a
 * switch sets the shared transform and applyTransform copies it to the elements of that kind;
 * pause and resume work through the same switches. The rotation is driven by events: chooseNext
 * starts a track and listens for its end, and onRotationComplete detaches and draws again until
 * stopLoopBetween.
 */
#include "currentGame/media/MediaPlayer.h"

#include "currentGame/media/SoundIds.h"
#include "platform/Services.h"
#include "platform/audio/SoundChannel.h"

namespace currentGame::media {

using zentho::media::MediaElement;

namespace {
std::unique_ptr<MediaPlayer>& slot() {
    static std::unique_ptr<MediaPlayer> instance;
    return instance;
}
// Kept apart from the player instance, so a source can be installed before the first get_instance
// and outlives reset.
MediaPlayer::VolumeSource& volumeSource() {
    static MediaPlayer::VolumeSource source;
    return source;
}
MediaPlayer::Volumes liveVolumes() {
    auto& source = volumeSource();
    return source ? source() : MediaPlayer::Volumes{};
}
constexpr double ROTATION_START_MS = 50;
} // namespace

MediaPlayer& MediaPlayer::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<MediaPlayer>();
    return *s;
}

void MediaPlayer::reset() {
    slot().reset();
}

void MediaPlayer::setVolumeSource(VolumeSource source) {
    volumeSource() = std::move(source);
}

// Reads the volumes once, so the source has to be installed earlier for the settings to count from
// the first sound; without one both kinds start at 0.7.
MediaPlayer::MediaPlayer() {
    const auto volumes = liveVolumes();
    _sfxTransform.volume = _sfxEnabled ? volumes.sfx : 0;
    _musicTransform.volume = _musicEnabled ? volumes.music : 0;
    for (const auto& entry : SOUND_TABLE) {
        auto element = std::make_unique<MediaElement>(std::string(entry.path), entry.music);
        element->set_soundTransform(entry.music ? _musicTransform : _sfxTransform);
        _sounds.emplace(std::string(entry.id), std::move(element));
    }
}

MediaPlayer::~MediaPlayer() {
    stopLoopBetween();
}

MediaElement* MediaPlayer::element(const std::string& id) const {
    auto it = _sounds.find(id);
    return it == _sounds.end() ? nullptr : it->second.get();
}

MediaElement* MediaPlayer::play(const std::string& id, bool loop, double startAt) {
    auto* e = element(id);
    if (e) e->play(loop, startAt);
    return e;
}

void MediaPlayer::stop(const std::string& id) {
    if (auto* e = element(id)) e->stop();
}

void MediaPlayer::prepare(const std::string& id) {
    if (auto* e = element(id)) e->prepare();
}

void MediaPlayer::fadeOutAndStop(const std::string& id, double duration) {
    if (auto* e = element(id)) e->fadeOutAndStop(duration);
}

double MediaPlayer::get_sfxVolume() const {
    return liveVolumes().sfx;
}

double MediaPlayer::get_musicVolume() const {
    return liveVolumes().music;
}

void MediaPlayer::applyTransform(bool music) {
    const auto& transform = music ? _musicTransform : _sfxTransform;
    for (auto& [id, e] : _sounds)
        if (e->isMusic() == music) e->set_soundTransform(transform);
}

void MediaPlayer::set_sfxEnabled(bool on) {
    if (on == _sfxEnabled) return;
    _sfxEnabled = on;
    _sfxTransform.volume = on ? get_sfxVolume() : 0;
    applyTransform(false);
}

void MediaPlayer::set_musicEnabled(bool on) {
    if (on == _musicEnabled) return;
    _musicEnabled = on;
    _musicTransform.volume = on ? get_musicVolume() : 0;
    applyTransform(true);
}

// The flags are only set here, never cleared, so a second pause before resumeAll still remembers
// what the first one switched off.
void MediaPlayer::pauseAll() {
    if (_sfxEnabled) {
        _pausedSfxWasOn = true;
        set_sfxEnabled(false);
    }
    if (_musicEnabled) {
        _pausedMusicWasOn = true;
        set_musicEnabled(false);
    }
}

void MediaPlayer::resumeAll() {
    if (_pausedSfxWasOn) set_sfxEnabled(true);
    if (_pausedMusicWasOn) set_musicEnabled(true);
    _pausedSfxWasOn = false;
    _pausedMusicWasOn = false;
}

void MediaPlayer::loopBetween(const Weights& weights) {
    if (_rotating) stopLoopBetween();
    _rotating = true;
    _weights = weights;
    chooseNext();
}

// Walks the running sum of the weights in insertion order and takes the first id whose sum reaches
// the draw. With A 0.3 and B 0.7, a draw of 0.25 gives A; 0.6 passes 0.3 and gives B at 1.0.
void MediaPlayer::chooseNext() {
    const double r = platform::Services::random().next();
    double sum = 0;
    for (const auto& [id, weight] : _weights) {
        sum += weight;
        if (r <= sum) {
            // Played without looping, because the next draw waits for this track's completion
            // event.
            _rotationElement = play(id, false, ROTATION_START_MS);
            if (_rotationElement)
                _rotationElement->addEventListener(platform::audio::SoundChannel::SOUND_COMPLETE, this,
                                                   &MediaPlayer::onRotationComplete);
            return;
        }
    }
    _rotationElement = nullptr; // the weights add up to less than r: nothing plays, nothing completes
}

void MediaPlayer::onRotationComplete(platform::Event&) {
    // Detaches first: the next draw may pick another element, and a listener left on this one
    // would advance the rotation when it is later played by id.
    if (_rotationElement)
        _rotationElement->removeEventListener(platform::audio::SoundChannel::SOUND_COMPLETE, this,
                                              &MediaPlayer::onRotationComplete);
    if (_rotating && !_weights.empty()) chooseNext();
}

void MediaPlayer::stopLoopBetween() {
    if (_rotationElement) {
        // Detached before stopping, so a completion event raised by the stop could not draw
        // another track.
        _rotationElement->removeEventListener(platform::audio::SoundChannel::SOUND_COMPLETE, this,
                                              &MediaPlayer::onRotationComplete);
        _rotationElement->stop();
    }
    _rotating = false;
    _weights.clear();
    _rotationElement = nullptr;
}

} // namespace currentGame::media
