#include "platform/FrameClock.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using platform::FrameClient;
using platform::FrameClock;

namespace {
struct Client : FrameClient {
    Client(std::string id, std::vector<std::string>& log) : id(std::move(id)), log(log) {}
    void advanceTime(double) override {
        log.push_back(id);
        if (onFrame) onFrame();
    }
    std::string id;
    std::vector<std::string>& log;
    std::function<void()> onFrame;
};
} // namespace

TEST(FrameClock, AdvancesClientsInOrderAndHonoursChangesMadeDuringAFrame) {
    std::vector<std::string> log;
    FrameClock clock;
    auto a = std::make_shared<Client>("a", log), b = std::make_shared<Client>("b", log);
    auto c = std::make_shared<Client>("c", log), late = std::make_shared<Client>("late", log);
    clock.add(a);
    clock.add(b);
    clock.add(a); // once only
    clock.add(c);
    a->onFrame = [&] {
        clock.remove(b.get()); // b's owner was destroyed by a: b must not run any more
        clock.add(late);       // starts with the next frame
        a->onFrame = nullptr;
    };
    clock.advanceTime(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    log.clear();
    c.reset(); // a freed client drops out
    clock.advanceTime(0.016);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
    EXPECT_EQ(clock.size(), 2u);
}
