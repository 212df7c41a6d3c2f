#pragma once
#include <string>

namespace KV {

// The device's unique identifier: made once, at the first ask, and kept in the
// device preferences under PrefKey.
struct DeviceId {
    static inline const std::string PrefKey = "DeviceUniqueId";
    static std::string Get();
};

} // namespace KV
