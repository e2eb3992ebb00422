/*
 * Runs tweens and delayed calls on a clock that moves when advanceTime is called. Both kinds are
 * State items in _items; handles refer to them weakly. Cancelling, killing or replacing marks an
 * item done, and the end of advanceTime sweeps marked items out. Callbacks may change the list or
 * reset the whole tweener, so advanceTime walks a copy and watches the generation counter.
 */
#include "platform/tween/Tweener.h"

#include "platform/Trace.h"
#include "platform/display/DisplayChanges.h"
#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace platform {

// One record for both kinds of item: a set `call` makes it a delayed call, otherwise the channels
// and options apply.
struct TweenHandle::State {
    const void* identity = nullptr;
    std::weak_ptr<const void> life;
    // Kept apart because an empty weak_ptr also reports itself expired.
    bool hasLife = false;
    std::vector<TweenChannel> channels;
    // Start values, matched to `channels` by index and read at the first step.
    std::vector<double> from;
    double startTime = 0; // when the delay is over
    double duration = 0;
    TweenOptions options;
    std::function<void()> call; // set for delayed calls
    bool started = false;
    bool done = false;
    unsigned long long serial = 0;

    bool expired() const { return done || (hasLife && life.expired()); }
};

void TweenHandle::cancel() {
    // Marks the item and no more: values stay where they are and onComplete is not called.
    if (auto s = _state.lock()) s->done = true;
}

bool TweenHandle::active() const {
    auto s = _state.lock();
    return s && !s->expired();
}

namespace {
std::unique_ptr<Tweener>& slot() {
    static std::unique_ptr<Tweener> instance;
    return instance;
}

// Grows on every reset, so an advance can tell that a callback replaced the tweener under it.
unsigned long long& generation() {
    static unsigned long long value = 0;
    return value;
}

// The channels hold a raw pointer, since an owning one would keep the target alive and its `life`
// from ever expiring. An unknown name leaves `get` empty, which `to` uses to skip it.
TweenChannel displayChannel(const std::shared_ptr<DisplayObject>& target, const TweenProperty& p) {
    DisplayObject* o = target.get();
    TweenChannel ch;
    ch.property = p.name;
    ch.to = p.to;
    const std::string& n = p.name;
    if (n == "x")
        ch.get = [o] { return o->x(); }, ch.set = [o](double v) { o->setX(v); };
    else if (n == "y")
        ch.get = [o] { return o->y(); }, ch.set = [o](double v) { o->setY(v); };
    else if (n == "alpha")
        ch.get = [o] { return o->alpha(); }, ch.set = [o](double v) { o->setAlpha(v); };
    else if (n == "scaleX")
        ch.get = [o] { return o->scaleX(); }, ch.set = [o](double v) { o->setScaleX(v); };
    else if (n == "scaleY")
        ch.get = [o] { return o->scaleY(); }, ch.set = [o](double v) { o->setScaleY(v); };
    else if (n == "rotation")
        ch.get = [o] { return o->rotation(); }, ch.set = [o](double v) { o->setRotation(v); };
    else if (n == "pivotX")
        ch.get = [o] { return o->pivotX(); }, ch.set = [o](double v) { o->setPivotX(v); };
    else if (n == "pivotY")
        ch.get = [o] { return o->pivotY(); }, ch.set = [o](double v) { o->setPivotY(v); };
    else if (n == "skewX")
        ch.get = [o] { return o->skewX(); }, ch.set = [o](double v) { o->setSkewX(v); };
    else if (n == "skewY")
        ch.get = [o] { return o->skewY(); }, ch.set = [o](double v) { o->setSkewY(v); };
    return ch;
}
} // namespace

Tweener& Tweener::instance() {
    if (!slot()) slot().reset(new Tweener());
    return *slot();
}

void Tweener::reset() {
    // Must come before the tweener is destroyed, so that an advanceTime still on the stack sees
    // the change and stops touching members.
    ++generation();
    if (slot()) slot()->cancelAll();
    slot().reset();
}

TweenHandle Tweener::to(const std::shared_ptr<DisplayObject>& target, double duration,
                        std::initializer_list<TweenProperty> properties, TweenOptions options) {
    if (!target) return {};
    std::vector<TweenChannel> channels;
    for (const auto& p : properties) {
        auto ch = displayChannel(target, p);
        // The other properties still run, and so do the callbacks, even if no channel is left.
        if (!ch.get) {
            trace("Tween: unknown display property " + p.name);
            continue;
        }
        channels.push_back(std::move(ch));
    }
    return tween(target.get(), std::weak_ptr<const void>(target), duration, std::move(channels),
                 std::move(options));
}

TweenHandle Tweener::tween(const void* identity, std::weak_ptr<const void> life, double duration,
                           std::vector<TweenChannel> channels, TweenOptions options) {
    // The earlier tween of the same target and property stops, its callback unsaid.
    for (auto& item : _items) {
        // One shared property ends the whole earlier tween: a new tween of x also stops the y of
        // one that moved both. It happens now, even if the new tween has a delay.
        if (item->done || item->call || item->identity != identity) continue;
        for (const auto& mine : item->channels) {
            const bool shared = std::any_of(channels.begin(), channels.end(), [&](const TweenChannel& c) {
                return c.property == mine.property;
            });
            if (shared) {
                item->done = true;
                break;
            }
        }
    }
    auto state = std::make_shared<TweenHandle::State>();
    state->identity = identity;
    // An empty `life` (owner-equivalent to a default weak_ptr) means the target lives forever.
    const std::weak_ptr<const void> none;
    state->hasLife = life.owner_before(none) || none.owner_before(life);
    state->life = std::move(life);
    state->channels = std::move(channels);
    state->duration = std::isfinite(duration) && duration > 0 ? duration : 0;
    const double delay = std::isfinite(options.delay) && options.delay > 0 ? options.delay : 0;
    state->startTime = _now + delay;
    state->options = std::move(options);
    // With nothing to wait for, the values are set and the callbacks run before the caller gets
    // its handle.
    if (state->duration == 0 && delay == 0) {
        finishAtOnce(*state);
        return TweenHandle(state);
    }
    schedule(state);
    return TweenHandle(state);
}

void Tweener::finishAtOnce(TweenHandle::State& state) {
    for (auto& ch : state.channels)
        ch.set(ch.to);
    // Set before the callbacks, so they already find the tween finished.
    state.done = true;
    if (state.options.onUpdate) state.options.onUpdate();
    if (state.options.onComplete) state.options.onComplete();
}

TweenHandle Tweener::delayedCall(double delay, std::function<void()> fn) {
    auto state = std::make_shared<TweenHandle::State>();
    state->call = std::move(fn);
    // Even a delay of 0 waits for an advanceTime; the function is not run from here.
    state->startTime = _now + (std::isfinite(delay) && delay > 0 ? delay : 0);
    schedule(state);
    return TweenHandle(state);
}

void Tweener::schedule(const std::shared_ptr<TweenHandle::State>& state) {
    state->serial = _nextSerial++;
    _items.push_back(state);
}

void Tweener::killTweensOf(const void* identity) {
    // Delayed calls are left alone, as they have no target.
    for (auto& item : _items)
        if (!item->call && item->identity == identity) item->done = true;
}

bool Tweener::isTweening(const void* identity) const {
    return std::any_of(_items.begin(), _items.end(),
                       [&](const auto& i) { return !i->call && i->identity == identity && !i->expired(); });
}

void Tweener::cancelAll() {
    for (auto& item : _items)
        item->done = true;
    _items.clear();
}

std::size_t Tweener::activeCount() const {
    return static_cast<std::size_t>(
        std::count_if(_items.begin(), _items.end(), [](const auto& i) { return !i->expired(); }));
}

// A point on the tweener's own clock, not a remaining wait. A tween counts with its end: made at 2
// with delay 1 and duration 3, it is due at 6.
std::optional<double> Tweener::nextDueTime() const {
    std::optional<double> due;
    for (const auto& item : _items) {
        if (item->expired()) continue;
        const double at = item->call ? item->startTime : item->startTime + item->duration;
        if (!due || at < *due) due = at;
    }
    return due;
}

void Tweener::advanceTween(TweenHandle::State& item, double now) {
    // Start values are taken when the delay is over, so the tween sets out from wherever the
    // target is by then.
    if (!item.started) {
        item.started = true;
        item.from.clear();
        for (auto& ch : item.channels)
            item.from.push_back(ch.get());
    }
    const double t = item.duration > 0 ? std::min(1.0, (now - item.startTime) / item.duration) : 1.0;
    const double k = applyEase(item.options.ease, t);
    for (std::size_t i = 0; i < item.channels.size(); ++i) {
        // The previous setter may have cancelled this tween or freed the target behind the raw
        // pointers.
        if (item.expired()) return;
        auto& ch = item.channels[i];
        // Halfway through a linear tween from 10 to 30 this gives 20. The last step sets the
        // target value itself, free of rounding.
        ch.set(t >= 1 ? ch.to : item.from[i] + (ch.to - item.from[i]) * k);
    }
    if (item.expired()) return;
    if (item.options.onUpdate) item.options.onUpdate();
    if (t >= 1 && !item.expired()) {
        // Done comes first, so a new tween started in onComplete does not find this one running.
        item.done = true;
        if (item.options.onComplete) item.options.onComplete();
    }
}

void Tweener::advanceTime(double seconds) {
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    _now += seconds;
    // Work on a snapshot: callbacks may add, cancel or reset anything.
    const auto snapshot = _items;
    const auto myGeneration = generation();
    // A local copy gives all items the same time, even if a callback moves the clock.
    const double now = _now;
    for (const auto& item : snapshot) {
        if (generation() != myGeneration) return; // a callback reset the tweener: this is gone
        if (item->expired() || now < item->startTime) continue;
        if (item->call) {
            // Marked first, so a function that throws is not run again.
            item->done = true;
            item->call();
            continue;
        }
        // A running tween may change what is drawn through any setter, a node's or not.
        DisplayChanges::raise();
        // A tween whose callback or setter throws is dropped, so it cannot fail again every frame
        // and hold up the tweens after it.
        try {
            advanceTween(*item, now);
        } catch (...) {
            item->done = true;
            throw;
        }
    }
    // The last callback may have reset the tweener, and then _items no longer exists.
    if (generation() != myGeneration) return;
    std::erase_if(_items, [](const auto& i) { return i->expired(); });
}

} // namespace platform
