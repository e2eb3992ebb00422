/*
 * Exercises the shared event bus: who gets called, in what order, and what happens when listeners
 * or the bus itself change during a dispatch. Listeners append to a common log, and the tests
 * compare that log with the expected sequence. The bus is a replaceable singleton, reset before
 * and after every test so that no listener carries over.
 */
#include "currentGame/events/MainEventDispatcher.h"
#include "currentGame/events/TextMessageEvent.h"
#include "currentGame/idle/events/IdleUpgradeEvent.h"

#include <gtest/gtest.h>

using currentGame::events::MainEventDispatcher;
using currentGame::events::TextMessageEvent;

namespace {
// Writes its log entry before running the action, so the log shows call order even when the action
// changes the bus. The log is borrowed and must outlive the listener.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    std::function<void()> action = {};
    void onEvent(platform::Event& e) {
        log->push_back(name + ":" + e.type());
        if (action) action();
    }
};
struct BusTest : ::testing::Test {
    void SetUp() override { MainEventDispatcher::reset(); }
    void TearDown() override { MainEventDispatcher::reset(); }
    // Looks the bus up on each call, so after a reset it returns the new one.
    static MainEventDispatcher& bus() { return MainEventDispatcher::get_instance(); }
    std::vector<std::string> log;
};
} // namespace

TEST_F(BusTest, RegistrationRules) {
    Listener a{&log, "a"};
    bus().addEventListener("T", &a, &Listener::onEvent);
    bus().addEventListener("T", &a, &Listener::onEvent); // registered twice, called once
    // Dispatching a type without listeners must simply do nothing.
    platform::Event other("Nobody::LISTENS");
    bus().dispatchEvent(other);
    platform::Event t("T");
    bus().dispatchEvent(t);
    EXPECT_EQ(log, std::vector<std::string>{"a:T"});
    bus().removeEventListener("T", &a, &Listener::onEvent); // one removal unregisters
    bus().removeEventListener("T", &a, &Listener::onEvent); // not registered: nothing happens
    bus().dispatchEvent(t);
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(BusTest, SnapshotDispatch) {
    Listener late{&log, "late"};
    Listener b{&log, "b"};
    // The action captures a while a is still being initialised, which is fine because it runs only
    // during a dispatch.
    Listener a{&log, "a", [&] {
                   bus().removeEventListener("T", &a, &Listener::onEvent);
                   bus().addEventListener("T", &late, &Listener::onEvent);
               }};
    bus().addEventListener("T", &a, &Listener::onEvent);
    bus().addEventListener("T", &b, &Listener::onEvent);
    platform::Event t("T");
    bus().dispatchEvent(t);
    // The first dispatch works on the listeners present when it began: b is not skipped when a
    // removes itself, and late has to wait.
    EXPECT_EQ(log, (std::vector<std::string>{"a:T", "b:T"}));
    log.clear();
    bus().dispatchEvent(t);
    EXPECT_EQ(log, (std::vector<std::string>{"b:T", "late:T"}));
}

TEST_F(BusTest, ResetDropsListenersAndIsSafeDuringDispatch) {
    Listener b{&log, "b"};
    Listener newcomer{&log, "new"};
    Listener a{&log, "a", [&] {
                   MainEventDispatcher::reset();
                   bus().addEventListener("T", &newcomer, &Listener::onEvent);
               }};
    // Kept because a's action replaces the singleton during the dispatch, after which bus() no
    // longer returns this object. It is not used again once that dispatch returns.
    MainEventDispatcher* old = &bus();
    old->addEventListener("T", &a, &Listener::onEvent);
    old->addEventListener("T", &b, &Listener::onEvent);
    platform::Event t("T");
    old->dispatchEvent(t); // finishes on the old bus
    EXPECT_EQ(log, (std::vector<std::string>{"a:T", "b:T"}));
    log.clear();
    bus().dispatchEvent(t); // the new bus only knows the newcomer
    EXPECT_EQ(log, std::vector<std::string>{"new:T"});
    bus().removeEventListener("T", &a, &Listener::onEvent); // registered on a replaced bus: harmless
}

TEST_F(BusTest, EventClasses) {
    TextMessageEvent message(nullptr, "Conquered Vardom");
    EXPECT_EQ(message.type(), "TextMessageEvent::EVENT_TEXT_MESSAGE");
    using currentGame::idle::events::IdleEvent;
    using currentGame::idle::events::IdleUpgradeEvent;
    IdleUpgradeEvent upgrade(IdleEvent::EVENT_CAN_UPGRADE_FACTORY, "TOWN", {120, 1});
    std::string seen;
    // A plain callable needs no listener object. It refers to the local variable seen, so nothing
    // may dispatch this type between the end of the test and the reset in TearDown.
    bus().addEventListener(IdleEvent::EVENT_CAN_UPGRADE_FACTORY, [&](platform::Event& e) {
        auto* idle = dynamic_cast<IdleEvent*>(&e); // an upgrade event is also an idle event
        // Inside a lambda this leaves only the lambda; seen then stays empty and the comparison
        // below fails too.
        ASSERT_NE(idle, nullptr);
        seen = idle->id + "/" + std::to_string(static_cast<IdleUpgradeEvent*>(idle)->upgradeCost.quantity);
    });
    bus().dispatchEvent(upgrade);
    EXPECT_EQ(seen, "TOWN/1");
    auto copy = upgrade.clone();
    // A clone cut down to its base class would make this reference cast throw, so the test also
    // proves that the full type is copied.
    EXPECT_EQ(dynamic_cast<IdleUpgradeEvent&>(*copy).upgradeCost.cost, 120);
}
