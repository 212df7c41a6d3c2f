/*
 * Fallback behaviour for adapters that do not override it: sharing only logs the text, and an
 * outside login reports failure before returning.
 */
#include "platform/ASDKAdapter.h"

#include "engine/core/Log.h"

namespace KV {

void ASDKAdapter::ShareText(const std::string& text) { engine::log::Info("{}", text); }

void ASDKAdapter::ThirdAuthFrom(LoginPlatform platform, TextCall, TextCall failure) {
    engine::log::Info("SDK: login through outside account {} is not available on this platform",
                      static_cast<int>(platform));
    if (failure) failure(NotAvailable);
}

} // namespace KV
