#pragma once
#include <cstdint>
#include <string>

#include "core/helpers/DateTime.h"
#include "core/hub/ASingleton.h"

namespace KV {

class IDeviceBridge;

// A direct local-notification service on the device's helper class, counting what
// it scheduled in the device preference "PushNub". Nothing in the game makes it.
class NotificationSystem : public TSingleton<NotificationSystem> {
public:
    static inline const std::string AndroidClassFullName = "com.brimvale.helper.util.NotificationUtil";
    static inline const std::string AndroidSetNotiStaticMethod = "SetLocalNotification";
    static inline const std::string AndroidCancelNotiMethod = "CancelLocalNotification";
    static inline const std::string PushCountPref = "PushNub";

    // Cancels every notification counted in the preference and sets it to 0.
    explicit NotificationSystem(IDeviceBridge& bridge);

    std::string PushTitle;

    // `delay` seconds from now (passed on in milliseconds).
    void NotificationMessage(const std::string& title, const std::string& message, std::int32_t delay);
    // Today at `hour`, or tomorrow when that hour has passed.
    void NotificationMessage(const std::string& title, const std::string& message, int hour, bool isRepeatDay);
    // At `newDate` (local time); with `isRepeatDay` a time not in the future moves a
    // day on. A time still not in the future schedules nothing.
    void NotificationMessage(const std::string& title, const std::string& message, DateTime newDate,
                             bool isRepeatDay);

private:
    IDeviceBridge& bridge_;
};

} // namespace KV
