#include "zentho/facades/LocalNotificationsFacade.h"
#include "currentGame/notifications/LocalNotification.h"
#include "platform/Services.h"
#include "zentho/facades/LocalNotificationEvent.h"

#include <gtest/gtest.h>

using namespace zentho::facades;
using currentGame::notifications::LocalNotification;
using currentGame::notifications::LocalNotificationEnum;

namespace {

// Records what the game asks of the device.
struct RecordingDevice final : platform::DeviceNotifications {
    struct Item {
        int id;
        std::string title, message;
        double dueAt;
        std::string extra;
        nlohmann::ordered_json payload;
    };
    void schedule(int id, const std::string& t, const std::string& m, double due, const std::string& extra,
                  const nlohmann::ordered_json& payload) override {
        log.push_back("schedule " + std::to_string(id));
        items.push_back({id, t, m, due, extra, payload});
    }
    void cancelAll() override { log.push_back("cancel"); }
    void setResumeHandler(ResumeHandler h) override { resume = std::move(h); }
    std::vector<std::string> log;
    std::vector<Item> items;
    ResumeHandler resume;
};

struct LocalNotificationsFacadeTest : ::testing::Test {
    void SetUp() override {
        clock = std::make_shared<platform::ManualClock>(1'000'000.0);
        platform::Services::setClock(clock);
        LocalNotificationsFacade::reset();
    }
    void TearDown() override {
        LocalNotificationsFacade::setDevice(nullptr);
        LocalNotificationsFacade::reset();
        platform::Services::reset();
    }
    std::shared_ptr<platform::ManualClock> clock;
};

} // namespace

TEST_F(LocalNotificationsFacadeTest, InitListensForResumesThenCancelsAndNotificationsAreDueFromNow) {
    auto device = std::make_shared<RecordingDevice>();
    LocalNotificationsFacade::setDevice(device);
    auto& facade = LocalNotificationsFacade::get_instance();
    facade.init();
    EXPECT_TRUE(device->resume);
    EXPECT_EQ(device->log, (std::vector<std::string>{"cancel"}));

    clock->advanceMs(5000);
    facade.addNotification(LocalNotification::build(LocalNotificationEnum::MONTH_REMINDER));
    facade.addNotification(LocalNotification::build(LocalNotificationEnum::ORGANIZATION_COMPLETE, 900));
    ASSERT_EQ(device->items.size(), 2u);
    EXPECT_EQ(device->items[0].id, 4);
    EXPECT_DOUBLE_EQ(device->items[0].dueAt, 1'000'005.0 + 2588400);
    EXPECT_EQ(device->items[0].title, "Awaiting orders");
    EXPECT_EQ(device->items[0].extra, "");
    EXPECT_EQ(device->items[0].payload["id"], "MONTH_REMINDER");
    EXPECT_EQ(device->items[1].id, 0);
    EXPECT_DOUBLE_EQ(device->items[1].dueAt, 1'000'905.0);
}

TEST_F(LocalNotificationsFacadeTest, ResumeSendsTheEventWithTheNamedId) {
    auto device = std::make_shared<RecordingDevice>();
    LocalNotificationsFacade::setDevice(device);
    auto& facade = LocalNotificationsFacade::get_instance();
    facade.init();
    std::vector<std::string> heard;
    facade.addEventListener(LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION, [&](platform::Event& e) {
        auto& n = dynamic_cast<LocalNotificationEvent&>(e);
        heard.push_back(n.idText() + (n.data ? " " + n.data->dump() : ""));
    });
    device->resume({{"id", "DAY_REMINDER"}, {"diamonds", 12}});
    device->resume({{"diamonds", 12}});
    device->resume({{"id", "NOT_A_NOTIFICATION"}});
    EXPECT_EQ(heard,
              (std::vector<std::string>{"DAY_REMINDER {\"id\":\"DAY_REMINDER\",\"diamonds\":12}",
                                        "null {\"diamonds\":12}", "null {\"id\":\"NOT_A_NOTIFICATION\"}"}));
}
