/*
 * Keeps the listeners in a registry that the dispatcher owns and subscriptions reach through weak
 * pointers. Adding and removing change the lists at once, while invokeListeners walks a copy and
 * skips entries flagged as removed. The alive flag, cleared by the destructor, tells a running
 * dispatch that its dispatcher is gone.
 */
#include "platform/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace platform {

ListenerKey ListenerKey::unique() {
    static std::atomic<unsigned long long> next{1};
    ListenerKey key;
    // The count starts at 1 and keys made by ListenerKey::of keep serial 0, so the two kinds never
    // compare equal.
    key.serial = next++;
    return key;
}

EventDispatcher::EventDispatcher() : _registry(std::make_shared<Registry>()) {}

EventDispatcher::~EventDispatcher() {
    _registry->alive = false;
}

Subscription EventDispatcher::addEventListener(const std::string& type, Handler handler,
                                               const ListenerKey& key) {
    auto& list = _registry->byType[type];
    // For a known key the new handler is dropped, yet the returned subscription names the earlier
    // registration, and cancelling it removes that one.
    const bool known = std::any_of(list.begin(), list.end(), [&](const auto& e) { return e->key == key; });
    if (!known) list.push_back(std::make_shared<Entry>(Entry{key, std::move(handler)}));
    return Subscription(_registry, type, key);
}

Subscription EventDispatcher::addEventListener(const std::string& type, Handler handler) {
    return addEventListener(type, std::move(handler), ListenerKey::unique());
}

void EventDispatcher::removeFrom(Registry& registry, const std::string& type, const ListenerKey& key) {
    auto it = registry.byType.find(type);
    if (it == registry.byType.end()) return;
    auto& list = it->second;
    for (auto entry = list.begin(); entry != list.end(); ++entry) {
        if ((*entry)->key == key) {
            (*entry)->removed = true;
            list.erase(entry);
            break;
        }
    }
    if (list.empty()) registry.byType.erase(it);
}

void EventDispatcher::removeEventListener(const std::string& type, const ListenerKey& key) {
    removeFrom(*_registry, type, key);
}

void EventDispatcher::removeEventListeners(const std::string& type) {
    auto it = _registry->byType.find(type);
    if (it == _registry->byType.end()) return;
    for (auto& e : it->second)
        e->removed = true;
    _registry->byType.erase(it);
}

void EventDispatcher::removeAllEventListeners() {
    for (auto& [type, list] : _registry->byType)
        for (auto& e : list)
            e->removed = true;
    _registry->byType.clear();
}

bool EventDispatcher::hasEventListener(const std::string& type) const {
    auto it = _registry->byType.find(type);
    return it != _registry->byType.end() && !it->second.empty();
}

bool EventDispatcher::invokeListeners(Event& event) {
    auto registry = _registry; // keeps the entries alive if a listener destroys this dispatcher
    auto it = registry->byType.find(event.type());
    if (it == registry->byType.end()) return true;
    // The copied pointers also keep a handler alive while it runs, even if it removes its own
    // entry.
    const auto snapshot = it->second;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        event._currentTarget = this;
        entry->handler(event);
        // This object may be gone by now, so only the local registry is asked, and the loop ends
        // before the next turn would use it.
        if (!registry->alive) return false;
        if (event.isPropagationStopped()) break;
    }
    return true;
}

bool EventDispatcher::dispatchEvent(Event& event) {
    event._target = this;
    event._stopped = false;
    invokeListeners(event);
    return !event.isDefaultPrevented();
}

void EventDispatcher::dispatchEventWith(const std::string& type, bool bubbles) {
    // A bubbling event goes out even without a listener here, since an override of dispatchEvent
    // may pass it on.
    if (!bubbles && !hasEventListener(type)) return;
    Event event(type, bubbles);
    dispatchEvent(event);
}

void Subscription::cancel() {
    if (auto registry = _registry.lock()) EventDispatcher::removeFrom(*registry, _type, _key);
    // A second cancel on this token then does nothing, even if the same key has been registered
    // again.
    _registry.reset();
}

bool Subscription::active() const {
    auto registry = _registry.lock();
    if (!registry) return false;
    auto it = registry->byType.find(_type);
    if (it == registry->byType.end()) return false;
    for (const auto& e : it->second)
        if (e->key == _key) return true;
    return false;
}

} // namespace platform
