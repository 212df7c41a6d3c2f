/*
 * Builds the settings from an optional JSON file, starting from the struct's defaults and
 * overwriting one member for each key found. A missing file or one without a JSON object returns
 * the defaults early, while a value of the wrong kind costs only its own member.
 */
#include "platform/AdManagerSettings.h"

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Paths.h"

namespace KV {
namespace {

template <typename T>
void Read(const nlohmann::json& doc, const char* key, T& into) {
    auto it = doc.find(key);
    if (it == doc.end()) return;
    try {
        // The conversion throws before the assignment happens, so RepeatTime stays 120 if the file
        // holds a text there.
        into = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        // The value stays out of the log: it may be a key.
        engine::log::Warning("AdManagerSettings: \"{}\" has the wrong kind of value; left at its default", key);
    }
}

} // namespace

AdManagerSettings AdManagerSettings::Load() {
    return Load(std::filesystem::path(engine::Paths::PackagedFolder()) / FileName);
}

AdManagerSettings AdManagerSettings::Load(const std::filesystem::path& file) {
    AdManagerSettings settings;
    // The error code keeps a failed check from throwing; it then counts as a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        engine::log::Info("AdManagerSettings: no packaging settings; the device SDK starts without ids");
        return settings;
    }
    std::ifstream in(file);
    // With exceptions off, broken text yields a discarded value, which is not an object, so the
    // one check below covers it too.
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        engine::log::Warning("AdManagerSettings: {} is not a JSON object; the device SDK starts without ids",
                             file.string());
        return settings;
    }
    Read(doc, "AndroidBannerID", settings.AndroidBannerID);
    Read(doc, "AndroidInterstitialID", settings.AndroidInterstitialID);
    Read(doc, "AndroidVideoID", settings.AndroidVideoID);
    Read(doc, "RepeatTime", settings.RepeatTime);
    Read(doc, "AndroidAccountAID", settings.AndroidAccountAID);
    Read(doc, "AndroidAnalyticsAppid", settings.AndroidAnalyticsAppid);
    Read(doc, "AndroidGameId", settings.AndroidGameId);
    Read(doc, "AndroidGameSecret", settings.AndroidGameSecret);
    Read(doc, "AndroidPublicKey", settings.AndroidPublicKey);
    Read(doc, "AttributionDevKey", settings.AttributionDevKey);
    engine::log::Info("AdManagerSettings Loaded");
    return settings;
}

} // namespace KV
