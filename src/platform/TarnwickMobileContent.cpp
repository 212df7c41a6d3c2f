/*
 * Packs the Android advert ids into one compact JSON text, with the three members in the order
 * they are assigned.
 */
#include "platform/TarnwickMobileContent.h"

#include <nlohmann/json.hpp>

namespace KV {

std::string TarnwickMobileContent::AdJsonString(const AdManagerSettings& settings) {
    nlohmann::ordered_json ids = nlohmann::ordered_json::object();
    ids["bannerIds"] = settings.AndroidBannerID;
    ids["interstIds"] = settings.AndroidInterstitialID;
    ids["videoIds"] = settings.AndroidVideoID;
    return ids.dump();
}

} // namespace KV
