#pragma once
#include "contracts/ILocalNotifications.h"

namespace KV {

// The device's local notifications through the SDK.
class DeviceNotifications final : public ILocalNotifications {
public:
    void SetLocalNotification(std::int32_t id, const std::string& title, const std::string& body,
                              std::int32_t delay) override;
    void CancelLocalNotification(std::int32_t id) override;
};

} // namespace KV
