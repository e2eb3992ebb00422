#pragma once

namespace zentho::utils {
class SimpleTimerComponent;
}

namespace currentGame::notifications {

// The reminders the campaign leaves when the program is suspended on it: every pending notification is
// cancelled, then the army's organisation (when its timer is not due), the end of the training queue
// (when units are still in training) and the day, week and month reminders are scheduled.
// A member without an organisation timer still gets the other reminders.
class CampaignNotifications {
public:
    static constexpr double MIN_ORGANIZATION_SECONDS = 900;
    static constexpr double MIN_TRAINING_SECONDS = 300;

    // `trainingTimeLeft` counts in the player's economy time units of `timeUnitMs` milliseconds each.
    static void scheduleOnSuspension(const zentho::utils::SimpleTimerComponent* organisationTimer,
                                     double trainingTimeLeft, double timeUnitMs);
};

} // namespace currentGame::notifications
