#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace platform {

// The device-services extension's local notifications.
class DeviceNotifications {
public:
    using ResumeHandler = std::function<void(const nlohmann::ordered_json& payload)>;

    virtual ~DeviceNotifications() = default;
    // Schedules a one-shot notification under `id`, due at `dueAtSeconds` (wall clock, seconds since
    // the epoch); a later schedule of the same id replaces it.
    virtual void schedule(int id, const std::string& title, const std::string& message, double dueAtSeconds,
                          const std::string& extra, const nlohmann::ordered_json& payload) = 0;
    virtual void cancelAll() = 0;
    // Called with the payload when the program is brought back through a notification.
    virtual void setResumeHandler(ResumeHandler handler) = 0;
    // Once per frame: lets a backend show what fell due while the program runs.
    virtual void update() {}
};

} // namespace platform
