/*
 * Turns the waiting times left in the campaign into delayed device notifications. Clearing the
 * pending ones first keeps repeated suspensions from piling up reminders, and short waits are
 * raised to a minimum delay.
 */
#include "currentGame/notifications/CampaignNotifications.h"

#include "currentGame/notifications/LocalNotification.h"
#include "zentho/facades/LocalNotificationsFacade.h"
#include "zentho/utils/SimpleTimerComponent.h"

#include <algorithm>

namespace currentGame::notifications {

void CampaignNotifications::scheduleOnSuspension(const zentho::utils::SimpleTimerComponent* organisationTimer,
                                                 double trainingTimeLeft, double timeUnitMs) {
    auto& facade = zentho::facades::LocalNotificationsFacade::get_instance();
    facade.resetNotifications();
    // With 120 seconds left the notification is set for 900; with 2000 left it keeps 2000.
    if (organisationTimer && !organisationTimer->isDue())
        facade.addNotification(LocalNotification::build(
            LocalNotificationEnum::ORGANIZATION_COMPLETE,
            std::max(organisationTimer->get_secondsLeft(), MIN_ORGANIZATION_SECONDS)));
    if (trainingTimeLeft > 0) {
        // The economy counts in its own time units; the device wants seconds.
        const double seconds = trainingTimeLeft * timeUnitMs / 1000.0;
        // For 90 units of 2000 ms the wait is 180 seconds, raised to 300; 400 such units give 800
        // and stay.
        facade.addNotification(LocalNotification::build(LocalNotificationEnum::TRAIN_QUEUE_EMPTY,
                                                        std::max(seconds, MIN_TRAINING_SECONDS)));
    }
    for (auto id : {LocalNotificationEnum::DAY_REMINDER, LocalNotificationEnum::WEEK_REMINDER,
                    LocalNotificationEnum::MONTH_REMINDER})
        facade.addNotification(LocalNotification::build(id));
}

} // namespace currentGame::notifications
