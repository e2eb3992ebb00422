#include "platform/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Event;
using platform::EventDispatcher;

namespace {

struct Recorder {
    std::vector<std::string>* log;
    std::string name;
    void onEvent(Event& e) { log->push_back(name + ":" + e.type()); }
};

struct PayloadEvent : Event {
    explicit PayloadEvent(int v) : Event("payload"), value(v) {}
    std::unique_ptr<Event> clone() const override { return std::make_unique<PayloadEvent>(*this); }
    int value;
};

} // namespace

TEST(EventDispatcher, CallsInRegistrationOrderAndOncePerListener) {
    EventDispatcher d;
    std::vector<std::string> log;
    Recorder a{&log, "a"}, b{&log, "b"};
    d.addEventListener("t", &b, &Recorder::onEvent);
    d.addEventListener("t", &a, &Recorder::onEvent);
    d.addEventListener("t", &b, &Recorder::onEvent); // same listener again: ignored
    Event e("t");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"b:t", "a:t"}));
    EXPECT_EQ(e.target(), &d);
}

TEST(EventDispatcher, DispatchUsesSnapshotAndSkipsRemovedListeners) {
    EventDispatcher d;
    std::vector<std::string> log;
    platform::Subscription second;
    d.addEventListener("t", [&](Event&) {
        log.push_back("first");
        d.addEventListener("t", [&](Event&) { log.push_back("added"); });
        second.cancel();
    });
    second = d.addEventListener("t", [&](Event&) { log.push_back("second"); });
    Event e("t");
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    d.dispatchEvent(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(EventDispatcher, RemovalByOwnerAndTokenAndHasListener) {
    EventDispatcher d;
    std::vector<std::string> log;
    Recorder a{&log, "a"};
    EXPECT_FALSE(d.hasEventListener("t"));
    d.addEventListener("t", &a, &Recorder::onEvent);
    EXPECT_TRUE(d.hasEventListener("t"));
    d.removeEventListener("t", &a, &Recorder::onEvent);
    d.removeEventListener("t", &a, &Recorder::onEvent); // not registered: nothing happens
    EXPECT_FALSE(d.hasEventListener("t"));
    {
        platform::Subscriptions bag;
        bag += d.addEventListener("u", [&](Event&) { log.push_back("u"); });
        EXPECT_TRUE(d.hasEventListener("u"));
    }
    EXPECT_FALSE(d.hasEventListener("u"));
}

TEST(EventDispatcher, TypedHandlersOnlySeeTheirEventClass) {
    EventDispatcher d;
    struct Sink {
        int got = -1;
        void on(PayloadEvent& e) { got = e.value; }
    } sink;
    d.addEventListener("payload", &sink, &Sink::on);
    Event plain("payload");
    d.dispatchEvent(plain);
    EXPECT_EQ(sink.got, -1);
    PayloadEvent typed(7);
    d.dispatchEvent(typed);
    EXPECT_EQ(sink.got, 7);
    auto copy = typed.clone();
    EXPECT_EQ(dynamic_cast<PayloadEvent&>(*copy).value, 7);
}

TEST(EventDispatcher, ListenerMayDestroyTheDispatcher) {
    auto* d = new EventDispatcher();
    int calls = 0;
    d->addEventListener("t", [&](Event&) {
        ++calls;
        delete d;
    });
    d->addEventListener("t", [&](Event&) { ++calls; });
    Event e("t");
    d->dispatchEvent(e);
    EXPECT_EQ(calls, 1);
}

TEST(EventDispatcher, SubscriptionOutlivingDispatcherIsHarmless) {
    platform::Subscription token;
    {
        EventDispatcher d;
        token = d.addEventListener("t", [](Event&) {});
        EXPECT_TRUE(token.active());
    }
    EXPECT_FALSE(token.active());
    token.cancel();
}
