#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace KV {

// The device SDK's ids and keys. They are not part of the repository: a packaging
// step puts "AdManagerSettings.json" into the packaged folder; without it every id
// is empty and the SDK starts without them. Values are never written to the log.
struct AdManagerSettings {
    static constexpr const char* FileName = "AdManagerSettings.json";

    std::vector<std::string> AndroidBannerID;
    std::vector<std::string> AndroidInterstitialID;
    std::vector<std::string> AndroidVideoID;
    std::int32_t RepeatTime = 120;
    std::string AndroidAccountAID;
    std::string AndroidAnalyticsAppid;
    std::string AndroidGameId;
    std::string AndroidGameSecret;
    std::string AndroidPublicKey;
    // The attribution analytics' developer key.
    std::string AttributionDevKey;

    // Reads the file of the packaged folder (see Load(path)).
    static AdManagerSettings Load();
    // Reads the file; a missing file gives the defaults, a broken one the defaults
    // and a warning. Unknown members are ignored.
    static AdManagerSettings Load(const std::filesystem::path& file);
};

} // namespace KV
