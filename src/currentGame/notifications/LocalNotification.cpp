/*
 * Fills in a notification from its id: text, delay and a payload with the id's name. The two timed
 * ids take their delay from the caller; the others go through the local helper fixed, which also
 * draws a diamond amount into the payload.
 */
#include "currentGame/notifications/LocalNotification.h"

#include "platform/Services.h"

namespace currentGame::notifications {

namespace {
constexpr double DAY_DELAY = 82800;     // one hour short of a day
constexpr double WEEK_DELAY = 601200;   // one hour short of seven days
constexpr double MONTH_DELAY = 2588400; // one hour short of thirty days

const char* const AWAITING_TITLE = "Awaiting orders";
const char* const AWAITING_MESSAGE = "Sir, we need your wisdom to continue our campaign!";
const char* const TREASURE_TITLE = "Treasure Found";
const char* const TREASURE_MESSAGE = "We found a treasure of diamonds to help our campaign!";
} // namespace

LocalNotification LocalNotification::build(LocalNotificationEnum id, double seconds) {
    LocalNotification n(id);
    // The name rather than the index goes in, so notificationFromName can turn the payload back
    // into an id.
    n.payload["id"] = notificationName(id);
    auto fixed = [&](const char* title, const char* message, double delay) {
        n.title = title;
        n.message = message;
        n.secondsToTrigger = delay;
        // Each call draws anew, so two reminders of one suspension may carry different amounts.
        n.payload["diamonds"] = 10 + platform::Services::random().nextInt(10);
    };
    // There is no default case: an id added to the enum without a case here would keep an empty
    // title and a delay of 0.
    switch (id) {
    case LocalNotificationEnum::ORGANIZATION_COMPLETE:
        n.title = "Fully Organized";
        n.message = "Our army organization is at 100%! We should attack now!";
        // The default of -1 would land here unchanged, so callers of the two timed ids have to
        // pass a delay.
        n.secondsToTrigger = seconds;
        break;
    case LocalNotificationEnum::TRAIN_QUEUE_EMPTY:
        n.title = "Queue Empty";
        n.message = "We finished training all current units, awaiting orders!";
        n.secondsToTrigger = seconds;
        break;
    case LocalNotificationEnum::DAY_REMINDER:
        fixed(AWAITING_TITLE, AWAITING_MESSAGE, DAY_DELAY);
        break;
    case LocalNotificationEnum::WEEK_REMINDER:
        fixed(AWAITING_TITLE, AWAITING_MESSAGE, WEEK_DELAY);
        break;
    case LocalNotificationEnum::MONTH_REMINDER:
        fixed(AWAITING_TITLE, AWAITING_MESSAGE, MONTH_DELAY);
        break;
    case LocalNotificationEnum::DAY_REMINDER_DIAMOND:
        fixed(TREASURE_TITLE, TREASURE_MESSAGE, DAY_DELAY);
        break;
    case LocalNotificationEnum::WEEK_REMINDER_DIAMOND:
        fixed(TREASURE_TITLE, TREASURE_MESSAGE, WEEK_DELAY);
        break;
    case LocalNotificationEnum::MONTH_REMINDER_DIAMOND:
        fixed(TREASURE_TITLE, TREASURE_MESSAGE, MONTH_DELAY);
        break;
    case LocalNotificationEnum::HERO_REBORN:
        fixed("Hero Reborn!", "Our hero healed all wounds and it's ready for action!", DAY_DELAY);
        break;
    }
    return n;
}

} // namespace currentGame::notifications
