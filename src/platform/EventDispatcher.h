#pragma once

#include "platform/Event.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace platform {

// Identity of a listener: C++ has no comparable closures, so a listener is named by its owner
// object and member function (or by a serial number for free-standing handlers).
struct ListenerKey {
    const void* owner = nullptr;
    std::array<unsigned char, 32> method{};
    unsigned long long serial = 0;

    bool operator==(const ListenerKey&) const = default;

    static ListenerKey unique();
    template <class T, class M> static ListenerKey of(const T* owner, M method) {
        static_assert(sizeof(M) <= sizeof(ListenerKey::method), "member pointer too large");
        ListenerKey key;
        key.owner = owner;
        std::memcpy(key.method.data(), &method, sizeof(M));
        return key;
    }
};

class Subscription;

// Listeners by event type, called at once in registration order over a snapshot taken when the
// dispatch begins. A listener removed during a dispatch is not called afterwards in it.
class EventDispatcher {
public:
    using Handler = std::function<void(Event&)>;

    EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // Registers `handler` under `key`; a second registration of the same type and key is ignored.
    Subscription addEventListener(const std::string& type, Handler handler, const ListenerKey& key);
    Subscription addEventListener(const std::string& type, Handler handler);

    // Member-function listeners: the owner and method form the key, so removing them needs no token.
    // The handler receives the event as E; an event of another class is not passed to it.
    template <class T, class E>
    Subscription addEventListener(const std::string& type, T* owner, void (T::*method)(E&));
    template <class T, class E>
    void removeEventListener(const std::string& type, T* owner, void (T::*method)(E&)) {
        removeEventListener(type, ListenerKey::of(owner, method));
    }

    void removeEventListener(const std::string& type, const ListenerKey& key);
    void removeEventListeners(const std::string& type);
    void removeAllEventListeners();
    bool hasEventListener(const std::string& type) const;

    // Sends the event with this object as target. Returns false when a listener prevented its default.
    virtual bool dispatchEvent(Event& event);
    // Sends a plain event of the given type, only when somebody listens to it.
    void dispatchEventWith(const std::string& type, bool bubbles = false);

protected:
    // Runs this dispatcher's own listeners for `event` with this as current target.
    // Returns false when this dispatcher was destroyed by one of them.
    bool invokeListeners(Event& event);
    static void setTarget(Event& event, EventDispatcher* target) { event._target = target; }

private:
    struct Entry {
        ListenerKey key;
        Handler handler;
        bool removed = false;
    };
    struct Registry {
        std::unordered_map<std::string, std::vector<std::shared_ptr<Entry>>> byType;
        bool alive = true;
    };
    friend class Subscription;
    static void removeFrom(Registry& registry, const std::string& type, const ListenerKey& key);

    template <class T, class E> static Handler wrap(T* owner, void (T::*method)(E&)) {
        if constexpr (std::is_same_v<E, Event>) {
            return [owner, method](Event& e) { (owner->*method)(e); };
        } else {
            return [owner, method](Event& e) {
                if (auto* typed = dynamic_cast<E*>(&e)) (owner->*method)(*typed);
            };
        }
    }

    std::shared_ptr<Registry> _registry;
};

// A token for one registration. Copyable; `cancel` removes the listener if the dispatcher still exists.
class Subscription {
public:
    Subscription() = default;
    void cancel();
    bool active() const;

private:
    friend class EventDispatcher;
    Subscription(std::weak_ptr<EventDispatcher::Registry> registry, std::string type, ListenerKey key)
        : _registry(std::move(registry)), _type(std::move(type)), _key(key) {}
    std::weak_ptr<EventDispatcher::Registry> _registry;
    std::string _type;
    ListenerKey _key;
};

// Owns a set of subscriptions and cancels them all when destroyed or cleared.
class Subscriptions {
public:
    Subscriptions() = default;
    Subscriptions(const Subscriptions&) = delete;
    Subscriptions& operator=(const Subscriptions&) = delete;
    ~Subscriptions() { cancelAll(); }
    Subscriptions& operator+=(Subscription s) {
        _items.push_back(std::move(s));
        return *this;
    }
    void cancelAll() {
        auto items = std::move(_items);
        _items.clear();
        for (auto& s : items)
            s.cancel();
    }
    std::size_t size() const { return _items.size(); }

private:
    std::vector<Subscription> _items;
};

template <class T, class E>
Subscription EventDispatcher::addEventListener(const std::string& type, T* owner, void (T::*method)(E&)) {
    return addEventListener(type, wrap(owner, method), ListenerKey::of(owner, method));
}

} // namespace platform
