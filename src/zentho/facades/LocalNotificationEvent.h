#pragma once

#include "platform/Event.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

namespace zentho::facades {

// Sent by the local-notification facade when the program is resumed from a notification; `data` is
// the payload the device gave back, whose "id" names the notification.
class LocalNotificationEvent : public platform::Event {
public:
    static constexpr const char* RESUMED_FROM_LOCAL_NOTIFICATION =
        "LocalNotificationEvent::RESUMED_FROM_LOCAL_NOTIFICATION";

    LocalNotificationEvent(const std::string& type, nlohmann::json data);
    std::unique_ptr<Event> clone() const override { return std::make_unique<LocalNotificationEvent>(*this); }

    const nlohmann::json& data() const { return _data; }
    // The notification's name from the payload; none when the payload names none.
    const std::optional<std::string>& id() const { return _id; }
    // The text form of the id: "null" when there is none.
    std::string idText() const { return _id ? *_id : "null"; }

private:
    nlohmann::json _data;
    std::optional<std::string> _id;
};

} // namespace zentho::facades
