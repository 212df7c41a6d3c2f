#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bundle_pack {

// One bundle to make: a resource path below the resource root, either a folder
// ("UnitPrefab/Tower": every file below it) or one asset ("Material/UIGray.mat"),
// and the resource paths of the bundles it depends on.
struct BundleSpec {
    std::string path;
    std::vector<std::string> dependencies;
};

struct PackResult {
    bool ok = false;
    std::string error;
    std::vector<std::string> bundles;  // bundle names written, in spec order
};

// "PATH" or "PATH=DEP,DEP" (the command-line form).
BundleSpec ParseSpec(const std::string& argument);

// Writes each bundle as a zip archive OUT/<bundle name> (entries named by their path
// below the root), the manifest bundle OUT/Android (entry "AssetBundleManifest") and
// the update list OUT/files.txt ("/" + path + "|" + MD5 per line, the manifest too).
PackResult Pack(const std::filesystem::path& resourceRoot, const std::filesystem::path& outDir,
                const std::vector<BundleSpec>& specs);

} // namespace bundle_pack
