#pragma once
#include <memory>
#include <string>
#include <vector>

#include "data/StoreFixture.h"
#include "platform/DesktopDeviceBridge.h"
#include "platform/ForeignSDKAdapter.h"
#include "platform/SDK.h"

namespace testing_support {

// A fresh process with temporary folders and an SDK facade over the desktop bridge.
class PlatformTest : public StoreTest {
protected:
    KV::SDK& Sdk() { return KV::Singleton<KV::SDK>::Dock(); }
    KV::DesktopDeviceBridge& Bridge() { return *Sdk().DesktopBridge(); }
    // The recorded calls of one method.
    std::vector<KV::BridgeCall> CallsOf(const std::string& method) {
        std::vector<KV::BridgeCall> found;
        for (const auto& call : Bridge().Calls())
            if (call.method == method) found.push_back(call);
        return found;
    }
};

} // namespace testing_support
