/*
 * Takes the device's place on a desktop by storing and logging each call. Both entry points record
 * first; only CallStatic goes on to update the notification table, so a notification call made
 * through CallStaticBool would leave it unchanged.
 */
#include "platform/DesktopDeviceBridge.h"

#include "engine/core/Log.h"

namespace KV {
namespace {

// Null means either too few arguments or one of another type, so callers need a single test.
const std::int32_t* IntAt(const BridgeCall& call, std::size_t i) {
    return i < call.args.size() ? std::get_if<std::int32_t>(&call.args[i].value) : nullptr;
}
const std::string* TextAt(const BridgeCall& call, std::size_t i) {
    return i < call.args.size() ? std::get_if<std::string>(&call.args[i].value) : nullptr;
}

} // namespace

void DesktopDeviceBridge::CallStatic(const BridgeCall& call) {
    Record(call);
    KeepNotification(call);
}

bool DesktopDeviceBridge::CallStaticBool(const BridgeCall& call) {
    Record(call);
    return false;
}

void DesktopDeviceBridge::Record(const BridgeCall& call) {
    // The stored copy keeps secret values in full; only the log text hides them.
    calls_.push_back(call);
    engine::log::Info("Device bridge: {}", call.LogText());
}

void DesktopDeviceBridge::KeepNotification(const BridgeCall& call) {
    // Only the method name is compared, so classes sharing these names share one table.
    if (call.method == "SetLocalNotification") {
        const std::int32_t* id = IntAt(call, 0);
        const std::string* title = TextAt(call, 1);
        const std::string* body = TextAt(call, 2);
        const std::int32_t* delay = IntAt(call, 3);
        if (!id || !title || !body || !delay) {
            engine::log::Warning("Device bridge: {} has the wrong arguments; no notification set", call.LogText());
            return;
        }
        notifications_[*id] = LocalNotification{*id, *title, *body, *delay};
    } else if (call.method == "CancelLocalNotification") {
        if (const std::int32_t* id = IntAt(call, 0)) notifications_.erase(*id);
    } else if (call.method == "CancelAllLocalNotification") {
        notifications_.clear();
    }
}

} // namespace KV
