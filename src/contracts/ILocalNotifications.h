#pragma once
#include <cstdint>
#include <string>

namespace KV {

// What the lobby's systems ask of the device: a local notification shown after a
// delay, and its cancelling.
class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    // Schedules notification `id` to show `title` and `body` in `delay` seconds.
    virtual void SetLocalNotification(std::int32_t id, const std::string& title, const std::string& body,
                                      std::int32_t delay) = 0;
    virtual void CancelLocalNotification(std::int32_t id) = 0;
};

} // namespace KV
