#pragma once

#include "platform/EventDispatcher.h"
#include "platform/notifications/DeviceNotifications.h"

#include <memory>
#include <string>

namespace currentGame::notifications {
class LocalNotification;
}

namespace zentho::facades {

// Local notifications through the device-services extension. Without the extension every operation
// does nothing. Sends LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION on itself.
class LocalNotificationsFacade : public platform::EventDispatcher {
public:
    static LocalNotificationsFacade& get_instance();
    static void reset();

    // The device-services extension, created at start-up where the platform has one.
    static void setDevice(std::shared_ptr<platform::DeviceNotifications> device);
    static platform::DeviceNotifications* device();
    // Whether this platform has a device-services extension.
    static bool isSupported() { return device() != nullptr; }

    // Listens to the extension's resume event, then cancels every scheduled notification.
    void init();
    void resetNotifications();
    void addNotification(const currentGame::notifications::LocalNotification& notification);
    void addManualNotification(int id, const std::string& title, const std::string& message, double seconds,
                               const nlohmann::ordered_json& payload);
    void onResumedFromLocalNotification(const nlohmann::ordered_json& payload);
    // Once per frame, for a backend that shows notifications falling due while the game runs.
    void update();

    bool inited() const { return _inited; }
    // How often all notifications were cancelled, with or without a device.
    int resetCount() const { return _resetCount; }

private:
    bool _inited = false;
    int _resetCount = 0;
};

} // namespace zentho::facades
