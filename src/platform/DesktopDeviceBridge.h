#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/IDeviceBridge.h"
#include "platform/LocalNotification.h"

namespace KV {

// The device bridge of a desktop build, where no device SDK exists: every call is
// recorded (class, method, arguments) and logged, secrets hidden. The notification
// classes' calls are also kept as the device would keep them: set (a second set of
// the same id replaces the first), cancelled by id, or all cancelled.
class DesktopDeviceBridge final : public IDeviceBridge {
public:
    void CallStatic(const BridgeCall& call) override;
    // Records the call and answers false: a desktop has no rewarded video.
    bool CallStaticBool(const BridgeCall& call) override;

    const std::vector<BridgeCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }
    // The notifications scheduled and not cancelled, by id.
    const std::map<std::int32_t, LocalNotification>& Notifications() const { return notifications_; }

private:
    void Record(const BridgeCall& call);
    void KeepNotification(const BridgeCall& call);

    std::vector<BridgeCall> calls_;
    std::map<std::int32_t, LocalNotification> notifications_;
};

} // namespace KV
