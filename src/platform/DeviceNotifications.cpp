/*
 * Forwards each notification request unchanged to the SDK singleton, which is looked up again on
 * each call, so this class keeps no state of its own.
 */
#include "platform/DeviceNotifications.h"

#include "core/hub/SingletonHub.h"
#include "platform/SDK.h"

namespace KV {

void DeviceNotifications::SetLocalNotification(std::int32_t id, const std::string& title, const std::string& body,
                                               std::int32_t delay) {
    Singleton<SDK>::Dock().SetLocalNotification(id, title, body, delay);
}

void DeviceNotifications::CancelLocalNotification(std::int32_t id) {
    Singleton<SDK>::Dock().CancelLocalNotification(id);
}

} // namespace KV
