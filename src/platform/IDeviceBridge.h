#pragma once
#include <string>
#include <vector>

#include "platform/BridgeCall.h"

namespace KV {

// The platform's bridge to the device SDK's classes: static calls by class and
// method name with an argument list. The device answers through the hub
// (TarnwickMobileManager) by entry-point name.
class IDeviceBridge {
public:
    virtual ~IDeviceBridge() = default;
    virtual void CallStatic(const BridgeCall& call) = 0;
    // A static call whose answer is a bool.
    virtual bool CallStaticBool(const BridgeCall& call) = 0;
};

} // namespace KV
