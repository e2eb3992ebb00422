#pragma once

#include "platform/tween/Easing.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class DisplayObject;

struct TweenOptions {
    double delay = 0;
    Ease ease = Ease::ExpoOut;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // Chainable setters: `TweenOptions().delayed(0.5).eased(Ease::Linear).then(fn)`.
    TweenOptions& delayed(double seconds) {
        delay = seconds;
        return *this;
    }
    TweenOptions& eased(Ease e) {
        ease = e;
        return *this;
    }
    TweenOptions& then(std::function<void()> fn) {
        onComplete = std::move(fn);
        return *this;
    }
    TweenOptions& updating(std::function<void()> fn) {
        onUpdate = std::move(fn);
        return *this;
    }
};

// One animated value of a target: a name (one property per name and target) and its accessors.
struct TweenChannel {
    std::string property;
    std::function<double()> get;
    std::function<void(double)> set;
    double to = 0;
};

// A display-object property by name: "x", "y", "alpha", "scaleX", "scaleY", "rotation",
// "pivotX", "pivotY", "skewX", "skewY".
struct TweenProperty {
    std::string name;
    double to;
};

// Refers to a tween or a delayed call; cancelling stops it without its callback.
class TweenHandle {
public:
    TweenHandle() = default;
    void cancel();
    bool active() const;

private:
    friend class Tweener;
    struct State;
    explicit TweenHandle(std::weak_ptr<State> state) : _state(std::move(state)) {}
    std::weak_ptr<State> _state;
};

// The frame-clock tweens and delayed calls. Time is in seconds and moves only in `advanceTime`,
// which the frame loop calls once per frame (tests call it by hand).
class Tweener {
public:
    static Tweener& instance();
    // Forgets every tween and call (tests start clean).
    static void reset();

    // Tweens display-object properties. A new tween of a target's property stops the running or
    // delayed tween of that target that animates it, without its callback. Duration 0 and no delay
    // applies the values at once.
    TweenHandle to(const std::shared_ptr<DisplayObject>& target, double duration,
                   std::initializer_list<TweenProperty> properties, TweenOptions options = {});
    // Tweens any values. `identity` names the target for the replacement rule; the tween ends quietly
    // once `life` has expired.
    TweenHandle tween(const void* identity, std::weak_ptr<const void> life, double duration,
                      std::vector<TweenChannel> channels, TweenOptions options = {});
    // Calls `fn` after `delay` seconds; calls due in one frame run in the order they were made.
    TweenHandle delayedCall(double delay, std::function<void()> fn);

    void killTweensOf(const void* identity);
    bool isTweening(const void* identity) const;
    void cancelAll();
    std::size_t activeCount() const;
    // The earliest time (in `now`'s seconds) at which a delayed call is due or a tween ends; none
    // when nothing is pending. Hand-driven runs jump there instead of stepping every frame.
    std::optional<double> nextDueTime() const;

    void advanceTime(double seconds);
    double now() const { return _now; }

private:
    Tweener() = default;
    void schedule(const std::shared_ptr<TweenHandle::State>& state);
    static void finishAtOnce(TweenHandle::State& state);
    static void advanceTween(TweenHandle::State& item, double now);

    std::vector<std::shared_ptr<TweenHandle::State>> _items;
    double _now = 0;
    unsigned long long _nextSerial = 1;
};

} // namespace platform
