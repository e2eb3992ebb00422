#pragma once

#include "currentGame/notifications/LocalNotificationEnum.h"

#include <nlohmann/json.hpp>

#include <string>

namespace currentGame::notifications {

// One notification to schedule: its text, its delay and the payload returned on resume.
class LocalNotification {
public:
    explicit LocalNotification(LocalNotificationEnum id) : id(id) {}

    // A notification of that id with its title, message, delay and payload. `seconds` is only used by
    // ORGANIZATION_COMPLETE and TRAIN_QUEUE_EMPTY; every other id has its fixed delay. The reminders
    // carry 10 to 19 diamonds.
    static LocalNotification build(LocalNotificationEnum id, double seconds = -1);

    LocalNotificationEnum id;
    std::string title;
    std::string message;
    double secondsToTrigger = 0;
    nlohmann::ordered_json payload = nlohmann::ordered_json::object();
};

} // namespace currentGame::notifications
