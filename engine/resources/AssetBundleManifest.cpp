/*
 * Turns the manifest's JSON text into a list of entries and back, and answers dependency questions
 * from that list. FromBundle takes the text out of an open bundle and hands it to Parse; ToJson
 * writes the same shape that Parse reads. The queries search the public entries by exact name on
 * each call and return copies, so a change to the entries shows in the next query.
 */
#include "engine/resources/AssetBundleManifest.h"

#include <algorithm>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/AssetBundle.h"

namespace engine {

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::Parse(const std::string& text, const std::string& source) {
    // With exceptions turned off, malformed text gives a discarded value, so that test has to come
    // first below.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) {
        log::Error("AssetBundleManifest: {} is not a bundle manifest", source);
        return nullptr;
    }
    auto manifest = std::make_shared<AssetBundleManifest>();
    for (auto& item : doc["bundles"]) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string()) {
            log::Warning("AssetBundleManifest: {} has an entry without a name; skipped", source);
            continue;
        }
        Entry e;
        e.name = item["name"].get<std::string>();
        // Dependencies are optional: a missing or non-array value leaves the list empty, and items
        // that are not strings are dropped without a log line.
        if (item.contains("dependencies") && item["dependencies"].is_array()) {
            for (auto& d : item["dependencies"]) {
                if (d.is_string()) e.dependencies.push_back(d.get<std::string>());
            }
        }
        manifest->entries.push_back(std::move(e));
    }
    return manifest;
}

std::shared_ptr<AssetBundleManifest> AssetBundleManifest::FromBundle(const AssetBundle& bundle) {
    if (!bundle.isLoaded()) return nullptr;
    const auto& names = bundle.GetAllAssetNames();
    // Checked before reading, because ReadText gives an empty string for a missing entry and Parse
    // would log that as an error.
    if (std::find(names.begin(), names.end(), EntryName) == names.end()) return nullptr;
    return Parse(bundle.ReadText(EntryName), bundle.name());
}

std::string AssetBundleManifest::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (auto& e : entries) list.push_back({{"name", e.name}, {"dependencies", e.dependencies}});
    return nlohmann::json{{"bundles", list}}.dump(2);
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (auto& e : entries) out.push_back(e.name);
    return out;
}

// An unknown bundle gives the same empty list as one without dependencies; with duplicate names
// the first entry answers.
std::vector<std::string> AssetBundleManifest::GetDirectDependencies(const std::string& bundle) const {
    for (auto& e : entries) {
        if (e.name == bundle) return e.dependencies;
    }
    return {};
}

// Walks depth first and adds a name after its own dependencies. If A needs B and C, and both need
// D, the result is D, B, C, which is a usable load order.
std::vector<std::string> AssetBundleManifest::GetAllDependencies(const std::string& bundle) const {
    std::vector<std::string> out;
    std::vector<std::string> visiting{bundle};
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
        for (auto& dep : GetDirectDependencies(name)) {
            if (std::find(out.begin(), out.end(), dep) != out.end()) continue;
            // `visiting` is the path from the asked bundle down to here, so a name found in it
            // closes a cycle. With A needing B and B needing A, asking for A gives just B.
            if (std::find(visiting.begin(), visiting.end(), dep) != visiting.end()) continue;
            visiting.push_back(dep);
            walk(dep);
            visiting.pop_back();
            if (std::find(out.begin(), out.end(), dep) == out.end()) out.push_back(dep);
        }
    };
    walk(bundle);
    return out;
}

} // namespace engine
