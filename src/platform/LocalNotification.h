#pragma once
#include <cstdint>
#include <string>

namespace KV {

// One local notification as the device keeps it.
struct LocalNotification {
    std::int32_t id = 0;
    std::string title;
    std::string body;
    // Seconds from the moment it was set (the direct notification service passes
    // milliseconds, see NotificationSystem).
    std::int32_t delay = 0;

    bool operator==(const LocalNotification&) const = default;
};

} // namespace KV
