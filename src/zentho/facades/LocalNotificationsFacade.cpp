/*
 * Schedules and cancels notifications on a device object and turns its resume callback into an
 * event on the facade. The device sits in a slot of its own, apart from the instance, so it
 * survives `reset`. `init` connects the two by installing a handler that captures `this`, so
 * `setDevice` has to come before `init` for resumes to arrive.
 */
#include "zentho/facades/LocalNotificationsFacade.h"

#include "currentGame/notifications/LocalNotification.h"
#include "platform/Services.h"
#include "zentho/facades/LocalNotificationEvent.h"

namespace zentho::facades {

namespace {
std::unique_ptr<LocalNotificationsFacade>& slot() {
    static std::unique_ptr<LocalNotificationsFacade> instance;
    return instance;
}
std::shared_ptr<platform::DeviceNotifications>& deviceSlot() {
    static std::shared_ptr<platform::DeviceNotifications> device;
    return device;
}
} // namespace

LocalNotificationsFacade& LocalNotificationsFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<LocalNotificationsFacade>();
    return *s;
}

void LocalNotificationsFacade::reset() {
    // The handler holds a bare `this`, so it is removed before the instance is destroyed;
    // otherwise a later resume would call into freed memory.
    if (auto& device = deviceSlot()) device->setResumeHandler(nullptr);
    slot().reset();
}

void LocalNotificationsFacade::setDevice(std::shared_ptr<platform::DeviceNotifications> device) {
    // The old device may be kept alive by another owner, so it must not go on calling this facade.
    // The new one gets its handler at the next `init`.
    if (auto& old = deviceSlot()) old->setResumeHandler(nullptr);
    deviceSlot() = std::move(device);
}

platform::DeviceNotifications* LocalNotificationsFacade::device() {
    return deviceSlot().get();
}

void LocalNotificationsFacade::init() {
    _inited = true;
    auto* d = device();
    if (!d) {
        ++_resetCount; // nothing to cancel without a device, but the cancel was asked for
        return;
    }
    d->setResumeHandler(
        [this](const nlohmann::ordered_json& payload) { onResumedFromLocalNotification(payload); });
    resetNotifications();
}

void LocalNotificationsFacade::resetNotifications() {
    // Counted before the device is looked up, so the count covers requests made without a device.
    ++_resetCount;
    if (auto* d = device()) d->cancelAll();
}

void LocalNotificationsFacade::addNotification(const currentGame::notifications::LocalNotification& n) {
    addManualNotification(currentGame::notifications::notificationIndex(n.id), n.title, n.message,
                          n.secondsToTrigger, n.payload);
}

void LocalNotificationsFacade::addManualNotification(int id, const std::string& title,
                                                     const std::string& message, double seconds,
                                                     const nlohmann::ordered_json& payload) {
    // The device takes a point in time, not a delay: at wall clock 1000 s, a delay of 60 s is
    // scheduled for 1060.
    if (auto* d = device())
        d->schedule(id, title, message, platform::Services::clock().wallSeconds() + seconds, "", payload);
}

void LocalNotificationsFacade::onResumedFromLocalNotification(const nlohmann::ordered_json& payload) {
    LocalNotificationEvent event(LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION, payload);
    dispatchEvent(event);
}

void LocalNotificationsFacade::update() {
    if (auto* d = device()) d->update();
}

} // namespace zentho::facades
