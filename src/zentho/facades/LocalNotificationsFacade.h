#pragma once

#include "platform/EventDispatcher.h"

#include <nlohmann/json.hpp>

namespace zentho::facades {

// The game's door to the device's local notifications. The desktop has no device-services
// extension, so scheduling and cancelling do nothing there; the resume event still travels through
// `onResumedFromLocalNotification` when a platform delivers one.
class LocalNotificationsFacade : public platform::EventDispatcher {
public:
    static LocalNotificationsFacade& get_instance();
    static void reset();
    // Whether this platform has a device-services extension.
    static bool isSupported() { return false; }

    // Listens to the extension's resume event and cancels every scheduled notification.
    void init();
    // Cancels every scheduled notification of the program.
    void resetNotifications();
    // The extension's resume event: sends a LocalNotificationEvent with the notification's payload.
    void onResumedFromLocalNotification(const nlohmann::json& payload);

    bool inited() const { return _inited; }
    int resetCount() const { return _resetCount; }

private:
    bool _inited = false;
    int _resetCount = 0;
};

} // namespace zentho::facades
