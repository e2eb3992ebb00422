#include "zentho/facades/LocalNotificationEvent.h"

namespace zentho::facades {

LocalNotificationEvent::LocalNotificationEvent(const std::string& type, nlohmann::json data)
    : Event(type), _data(std::move(data)) {
    if (_data.is_object()) {
        const auto it = _data.find("id");
        if (it != _data.end() && it->is_string()) _id = it->get<std::string>();
    }
}

} // namespace zentho::facades
