#pragma once

#include "currentGame/notifications/LocalNotificationEnum.h"
#include "platform/Event.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace zentho::facades {

// Sent by the local-notification facade when the program was resumed from a notification.
class LocalNotificationEvent : public platform::Event {
public:
    static constexpr const char* RESUMED_FROM_LOCAL_NOTIFICATION =
        "LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION";

    // Keeps the data; its field "id", when it names a notification, becomes `id`.
    LocalNotificationEvent(std::string type, std::optional<nlohmann::ordered_json> data);

    std::optional<currentGame::notifications::LocalNotificationEnum> id;
    std::optional<nlohmann::ordered_json> data;

    // The id's name, or "null" when the payload named none.
    std::string idText() const;

    std::unique_ptr<platform::Event> clone() const override {
        return std::make_unique<LocalNotificationEvent>(*this);
    }
};

} // namespace zentho::facades
