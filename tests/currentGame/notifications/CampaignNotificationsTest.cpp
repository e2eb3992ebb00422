/*
 * Checks which device notifications are scheduled when the game is suspended. scheduleOnSuspension
 * takes the organisation timer, the time units left in training and the length of a unit in
 * milliseconds; the results pass through the facade to a recording device. Each test compares the
 * whole log, order included: the cancel first, then id 0 for the timer and id 1 for the training
 * if they apply, then the reminders. The manual clock keeps the waits exact.
 */
#include "currentGame/notifications/CampaignNotifications.h"
#include "platform/Services.h"
#include "platform/notifications/DeviceNotifications.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/utils/ActionTimerComponent.h"

#include <gtest/gtest.h>

#include <cmath>

using currentGame::notifications::CampaignNotifications;
using zentho::facades::LocalNotificationsFacade;
using zentho::utils::ActionTimerComponent;

namespace {

// Keeps the log as "cancel" and "<id>@<seconds from now>".
struct RecordingDevice final : platform::DeviceNotifications {
    void schedule(int id, const std::string&, const std::string&, double dueAt, const std::string&,
                  const nlohmann::ordered_json&) override {
        // The due time arrives as absolute wall-clock seconds, so the present time is subtracted:
        // 1,800,000,900 is logged as 900. Rounding keeps floating-point remainders out of the
        // text.
        log.push_back(std::to_string(id) + "@" +
                      std::to_string(std::llround(dueAt - platform::Services::clock().wallSeconds())));
    }
    void cancelAll() override { log.push_back("cancel"); }
    void setResumeHandler(ResumeHandler) override {}
    std::vector<std::string> log;
};

struct CampaignNotificationsTest : ::testing::Test {
    void SetUp() override {
        platform::Services::setClock(clock);
        LocalNotificationsFacade::reset();
        LocalNotificationsFacade::setDevice(device);
    }
    void TearDown() override {
        LocalNotificationsFacade::setDevice(nullptr);
        LocalNotificationsFacade::reset();
        platform::Services::reset();
    }
    std::shared_ptr<platform::ManualClock> clock = std::make_shared<platform::ManualClock>(1'800'000'000.0);
    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
    // Linear curve of 100 s per owned province.
    ActionTimerComponent timer{100, 1, ActionTimerComponent::Curve::LINEAR};
};

const std::vector<std::string> REMINDERS{"2@82800", "3@601200", "4@2588400"};

std::vector<std::string> with(std::vector<std::string> head) {
    head.insert(head.end(), REMINDERS.begin(), REMINDERS.end());
    return head;
}

} // namespace

TEST_F(CampaignNotificationsTest, ShortWaitsAreRaisedToTheirMinimum) {
    timer.start(1);
    // 100 s to the army's organisation, 30 time units of one second in training.
    CampaignNotifications::scheduleOnSuspension(&timer, 30, 1000);
    // The timer's 100 s are raised to 900, and the training's 30 × 1000 ms = 30 s to 300.
    EXPECT_EQ(device->log, with({"cancel", "0@900", "1@300"}));
}

TEST_F(CampaignNotificationsTest, ADueTimerAndAnEmptyQueueLeaveOnlyTheReminders) {
    timer.start(1);
    // Exactly the 100 s of one province pass, which already makes the timer due. A due timer is
    // left out, not raised to the minimum of 900.
    clock->advanceMs(100'000);
    ASSERT_TRUE(timer.isDue());
    CampaignNotifications::scheduleOnSuspension(&timer, 0, 1000);
    EXPECT_EQ(device->log, with({"cancel"}));
}

TEST_F(CampaignNotificationsTest, NoOrganisationTimerStillLeavesTheReminders) {
    CampaignNotifications::scheduleOnSuspension(nullptr, 30, 1000);
    EXPECT_EQ(device->log, with({"cancel", "1@300"}));
}

TEST_F(CampaignNotificationsTest, AStoppedTimerIsNotDueAndLongWaitsKeepTheirLength) {
    CampaignNotifications::scheduleOnSuspension(&timer, 0, 1000); // never started: 0 s left
    // This timer also has 0 s left but is not due, so it does get the minimum.
    EXPECT_EQ(device->log, with({"cancel", "0@900"}));

    device->log.clear();
    timer.start(40); // 4000 s
    clock->advanceMs(1'000'000);
    // Stopping keeps the remainder: 4000 s less the 1000 s that passed leaves 3000, above the
    // minimum and so unchanged.
    timer.stop();
    // 1200 units of 2 s each are 2400 s of training, not 1200.
    CampaignNotifications::scheduleOnSuspension(&timer, 1200, 2000);
    EXPECT_EQ(device->log, with({"cancel", "0@3000", "1@2400"}));
}
