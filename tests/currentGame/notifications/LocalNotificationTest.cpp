/*
 * Checks the texts, delay and payload built for each notification id, and how evenly the random
 * diamond gift is spread. The gift is drawn from the random source in the shared services, so both
 * tests install a seeded one, which makes every run repeat the same draws, and reset the services
 * at the end.
 */
#include "currentGame/notifications/LocalNotification.h"
#include "platform/Services.h"

#include <gtest/gtest.h>

using namespace currentGame::notifications;
using E = LocalNotificationEnum;

TEST(LocalNotification, BuildGivesEachIdItsTextsDelayAndPayload) {
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(7));
    const std::string awaiting = "Sir, we need your wisdom to continue our campaign!";
    const std::string treasure = "We found a treasure of diamonds to help our campaign!";
    struct Case {
        E id;
        int index;
        const char* title;
        std::string message;
        double delay;
        bool diamonds;
    };
    // Only the first two ids use the delay passed to build; the others have their own. A day, week
    // and month reminder each come one hour short of 1, 7 and 30 days: 82800 s is 23 h, 601200 s
    // is 167 h and 2588400 s is 719 h.
    const Case cases[] = {
        {E::ORGANIZATION_COMPLETE, 0, "Fully Organized",
         "Our army organization is at 100%! We should attack now!", 1200, false},
        {E::TRAIN_QUEUE_EMPTY, 1, "Queue Empty", "We finished training all current units, awaiting orders!",
         1200, false},
        {E::DAY_REMINDER, 2, "Awaiting orders", awaiting, 82800, true},
        {E::WEEK_REMINDER, 3, "Awaiting orders", awaiting, 601200, true},
        {E::MONTH_REMINDER, 4, "Awaiting orders", awaiting, 2588400, true},
        {E::DAY_REMINDER_DIAMOND, 5, "Treasure Found", treasure, 82800, true},
        {E::WEEK_REMINDER_DIAMOND, 6, "Treasure Found", treasure, 601200, true},
        {E::MONTH_REMINDER_DIAMOND, 7, "Treasure Found", treasure, 2588400, true},
        {E::HERO_REBORN, 8, "Hero Reborn!", "Our hero healed all wounds and it's ready for action!", 82800,
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(notificationName(c.id));
        auto n = LocalNotification::build(c.id, 1200);
        EXPECT_EQ(notificationIndex(c.id), c.index);
        EXPECT_EQ(n.title, c.title);
        EXPECT_EQ(n.message, c.message);
        EXPECT_EQ(n.secondsToTrigger, c.delay);
        EXPECT_EQ(n.payload["id"], notificationName(c.id));
        EXPECT_EQ(n.payload.contains("diamonds"), c.diamonds);
        // The exact size rules out further keys: the id alone, or the id and the diamonds.
        EXPECT_EQ(n.payload.size(), c.diamonds ? 2u : 1u);
        EXPECT_EQ(notificationFromName(notificationName(c.id)), c.id);
    }
    // The lookup is case-sensitive, and an unknown name gives no value instead of some default id.
    EXPECT_EQ(notificationFromName("day_reminder"), std::nullopt);
    platform::Services::reset();
}

TEST(LocalNotification, DiamondsAreTenToNineteenEachEquallyLikely) {
    platform::Services::setRandom(std::make_shared<platform::SeededRandom>(11));
    int seen[10] = {};
    for (int i = 0; i < 2000; ++i) {
        const int d = LocalNotification::build(E::DAY_REMINDER).payload["diamonds"].get<int>();
        ASSERT_GE(d, 10);
        ASSERT_LE(d, 19);
        // The index stays within the ten counters because the assertions above end the test on a
        // value outside 10 to 19.
        ++seen[d - 10];
    }
    // 2000 draws over ten amounts give about 200 each; 120 leaves room for chance but catches an
    // amount that comes up far too rarely.
    for (int count : seen)
        EXPECT_GT(count, 120);
    platform::Services::reset();
}
