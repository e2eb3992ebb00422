/*
 * Plays one sound through AudioSystem and follows its newest playback through a channel. A call of
 * play and every loop restart share one path: load the sound if that was not tried yet, get a
 * channel, replace the tracked one and listen for its end. That end either starts the next round
 * or leaves the element idle. Only play raises the serial number, by which a finished fade tells a
 * loop restart from a new play.
 */
#include "zentho/media/MediaElement.h"

#include "platform/audio/AudioSystem.h"
#include "platform/tween/Tweener.h"

namespace zentho::media {

using platform::audio::AudioSystem;
using platform::audio::SoundChannel;

MediaElement::MediaElement(std::string path, bool isMusic)
    : _path(std::move(path)), _isMusic(isMusic), _self(std::make_shared<MediaElement*>(this)) {}

MediaElement::~MediaElement() {
    if (_channel) {
        // The channel is shared and may outlive the element, so the listener has to go or a later
        // event would call into a destroyed object.
        _channel->removeEventListener(SoundChannel::SOUND_COMPLETE, this, &MediaElement::onChannelComplete);
        _channel->stop();
    }
}

void MediaElement::play(bool loop, double startAt) {
    ++_playSerial;
    start(loop, startAt);
}

void MediaElement::prepare() {
    if (!_loadTried) AudioSystem::prefetch(_path);
}

void MediaElement::start(bool loop, double startAt) {
    if (!_loadTried) {
        // Marks the attempt, not the success: an asset that fails to load is not tried again at
        // later plays.
        _loadTried = true;
        _sound = AudioSystem::load(_path);
    }
    _loop = loop;
    _startAt = startAt;
    auto channel = AudioSystem::play(_sound, _isMusic, startAt, _transform);
    if (!channel) return; // silent: missing asset or no free channel; the state stays as it was
    // The playback already under way keeps sounding, but only the newest one is tracked.
    detachChannel();
    _channel = std::move(channel);
    _channel->addEventListener(SoundChannel::SOUND_COMPLETE, this, &MediaElement::onChannelComplete);
    _playing = true;
}

void MediaElement::detachChannel() {
    if (_channel)
        _channel->removeEventListener(SoundChannel::SOUND_COMPLETE, this, &MediaElement::onChannelComplete);
    _channel.reset();
}

void MediaElement::onChannelComplete(platform::Event& event) {
    if (event.target() != _channel.get()) return;
    detachChannel();
    // Cleared before the restart, because start leaves the state alone when it gets no channel; a
    // loop that cannot continue then ends as idle.
    _playing = false;
    if (_loop) start(_loop, _startAt);
}

void MediaElement::stop() {
    if (!_playing) return;
    _loop = false;
    // The element is already idle and without a channel when the sound is stopped, so any code run
    // by that stop sees the final state.
    auto channel = std::move(_channel);
    _channel.reset();
    _playing = false;
    if (channel) {
        channel->removeEventListener(SoundChannel::SOUND_COMPLETE, this, &MediaElement::onChannelComplete);
        channel->stop();
    }
}

void MediaElement::fadeOutAndStop(double duration) {
    if (!_playing || !_channel) return;
    std::weak_ptr<SoundChannel> faded = _channel;
    std::weak_ptr<MediaElement*> self = _self;
    // If play has run once, the serial is 1. A loop restart during the fade leaves it at 1, so the
    // fade's end stops the element; a second play makes it 2, and the new playback goes on.
    const auto serial = _playSerial;
    SoundChannel* identity = _channel.get();
    platform::TweenChannel volume{"volume",
                                  [faded] {
                                      auto channel = faded.lock();
                                      // A channel that is gone reads as volume 0, and the setter
                                      // below ignores it, so the fade does not keep the channel
                                      // alive.
                                      return channel ? channel->get_soundTransform().volume : 0.0;
                                  },
                                  [faded](double v) {
                                      if (auto channel = faded.lock()) {
                                          auto t = channel->get_soundTransform();
                                          t.volume = v;
                                          channel->set_soundTransform(t);
                                      }
                                  },
                                  0};
    // The tween lives as long as the element, so its end also stops a loop that restarted meanwhile.
    std::weak_ptr<const void> life = _self;
    platform::Tweener::instance().tween(identity, life, duration, {volume},
                                        platform::TweenOptions().then([faded, self, serial] {
                                            // The faded channel is stopped through its own
                                            // pointer, since the element may track a newer one by
                                            // now.
                                            if (auto channel = faded.lock()) channel->stop();
                                            // A loop restart during the fade ends with it; a new play does
                                            // not.
                                            auto element = self.lock();
                                            if (element && (*element)->_playSerial == serial)
                                                (*element)->stop();
                                        }));
}

void MediaElement::set_soundTransform(platform::audio::SoundTransform transform) {
    // A fade changes only its channel, not this value, so the next start begins at the volume set
    // here.
    _transform = transform;
    if (_channel) _channel->set_soundTransform(transform);
}

platform::Subscription MediaElement::addEventListener(const std::string& type,
                                                      platform::EventDispatcher::Handler handler,
                                                      const platform::ListenerKey& key) {
    if (!_channel) return {};
    // The listener belongs to this channel alone; it is not carried over when a loop restart or a
    // new play replaces the channel.
    return _channel->addEventListener(type, std::move(handler), key);
}

void MediaElement::removeEventListener(const std::string& type, const platform::ListenerKey& key) {
    if (_channel) _channel->removeEventListener(type, key);
}

bool MediaElement::hasEventListener(const std::string& type) const {
    return _channel && _channel->hasEventListener(type);
}

bool MediaElement::dispatchEvent(platform::Event& event) {
    return _channel ? _channel->dispatchEvent(event) : true;
}

} // namespace zentho::media
