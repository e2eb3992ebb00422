#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace currentGame::notifications {

// The notifications the game can schedule. The index is the id given to the device; the name
// travels in the payload.
enum class LocalNotificationEnum {
    ORGANIZATION_COMPLETE,
    TRAIN_QUEUE_EMPTY,
    DAY_REMINDER,
    WEEK_REMINDER,
    MONTH_REMINDER,
    DAY_REMINDER_DIAMOND,
    WEEK_REMINDER_DIAMOND,
    MONTH_REMINDER_DIAMOND,
    HERO_REBORN,
};

inline constexpr std::array<std::string_view, 9> LOCAL_NOTIFICATION_NAMES{
    "ORGANIZATION_COMPLETE", "TRAIN_QUEUE_EMPTY",      "DAY_REMINDER",
    "WEEK_REMINDER",         "MONTH_REMINDER",         "DAY_REMINDER_DIAMOND",
    "WEEK_REMINDER_DIAMOND", "MONTH_REMINDER_DIAMOND", "HERO_REBORN"};

inline int notificationIndex(LocalNotificationEnum id) {
    return static_cast<int>(id);
}

inline std::string notificationName(LocalNotificationEnum id) {
    return std::string(LOCAL_NOTIFICATION_NAMES[static_cast<std::size_t>(id)]);
}

// The value with exactly this name, or none.
inline std::optional<LocalNotificationEnum> notificationFromName(std::string_view name) {
    for (std::size_t i = 0; i < LOCAL_NOTIFICATION_NAMES.size(); ++i)
        if (LOCAL_NOTIFICATION_NAMES[i] == name) return static_cast<LocalNotificationEnum>(i);
    return std::nullopt;
}

} // namespace currentGame::notifications
