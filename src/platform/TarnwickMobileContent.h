#pragma once
#include <string>

#include "platform/AdManagerSettings.h"

namespace KV {

// Fixed values the device SDK is started with.
struct TarnwickMobileContent {
    static inline const std::string Channel = "StoreChannelA";
    static inline const std::string analyticsChannel = "StoreChannelA";
    // {"bannerIds":[...],"interstIds":[...],"videoIds":[...]} from the settings.
    static std::string AdJsonString(const AdManagerSettings& settings);
};

} // namespace KV
