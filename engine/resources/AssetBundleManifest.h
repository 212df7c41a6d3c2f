#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AssetBundle;

// The list of bundles with their dependencies. It is the text entry
// "AssetBundleManifest" of the manifest bundle:
//
//   { "bundles": [ { "name": "material/material.ab", "dependencies": ["textures/textures.ab"] }, ... ] }
//
// Names are bundle names relative to the bundle folder.
class AssetBundleManifest {
public:
    struct Entry {
        std::string name;
        std::vector<std::string> dependencies;
    };

    static inline const char* const EntryName = "AssetBundleManifest";

    // Null (and a log line) when the text is not a manifest.
    static std::shared_ptr<AssetBundleManifest> Parse(const std::string& text, const std::string& source);
    // The manifest held by a bundle (entry "AssetBundleManifest"), or null.
    static std::shared_ptr<AssetBundleManifest> FromBundle(const AssetBundle& bundle);
    std::string ToJson() const;

    std::vector<std::string> GetAllAssetBundles() const;
    std::vector<std::string> GetDirectDependencies(const std::string& bundle) const;
    // Direct and indirect dependencies, each one's own dependencies before it, without
    // repeats; a cycle is cut where it closes.
    std::vector<std::string> GetAllDependencies(const std::string& bundle) const;

    std::vector<Entry> entries;
};

} // namespace engine
