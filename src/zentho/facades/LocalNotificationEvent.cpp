/*
 * Carries the payload of a resumed notification and reads the notification's id from it.
 */
#include "zentho/facades/LocalNotificationEvent.h"

namespace zentho::facades {

LocalNotificationEvent::LocalNotificationEvent(std::string type, std::optional<nlohmann::ordered_json> data)
    : platform::Event(std::move(type)), data(std::move(data)) {
    // `this->` is needed because the parameter `data` hides the member and has been moved from.
    // Without an object holding a string "id", `id` stays empty.
    if (!this->data || !this->data->is_object()) return;
    auto it = this->data->find("id");
    if (it != this->data->end() && it->is_string())
        id = currentGame::notifications::notificationFromName(it->get<std::string>());
}

std::string LocalNotificationEvent::idText() const {
    return id ? currentGame::notifications::notificationName(*id) : std::string("null");
}

} // namespace zentho::facades
