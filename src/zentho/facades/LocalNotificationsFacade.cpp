#include "zentho/facades/LocalNotificationsFacade.h"

#include "zentho/facades/LocalNotificationEvent.h"

#include <memory>

namespace zentho::facades {

namespace {
std::unique_ptr<LocalNotificationsFacade>& slot() {
    static std::unique_ptr<LocalNotificationsFacade> instance;
    return instance;
}
} // namespace

LocalNotificationsFacade& LocalNotificationsFacade::get_instance() {
    auto& s = slot();
    if (!s) s = std::make_unique<LocalNotificationsFacade>();
    return *s;
}

void LocalNotificationsFacade::reset() {
    slot().reset();
}

void LocalNotificationsFacade::init() {
    _inited = true;
    resetNotifications();
}

void LocalNotificationsFacade::resetNotifications() {
    // Counted so the activation order can be checked; no extension to ask on this platform.
    ++_resetCount;
}

void LocalNotificationsFacade::onResumedFromLocalNotification(const nlohmann::json& payload) {
    LocalNotificationEvent event(LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION, payload);
    dispatchEvent(event);
}

} // namespace zentho::facades
