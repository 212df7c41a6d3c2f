#pragma once
#include <string>

namespace KV {

// The names a resource path gives in each load type. Paths use "/" between folders;
// a path whose last segment has a "." names one asset, any other a folder.
struct ResourcePath {
    std::string folder;  // bundle folder key
    std::string bundle;  // bundle name
    std::string asset;   // asset name inside the bundle (single assets)

    static bool HasExtension(const std::string& path);
    // Load type Resources: the path up to its last "." (when one follows the first
    // character), else the whole path.
    static std::string ResourceName(const std::string& path);
    // Load type AssetBundle, one asset: "Material/UIGray.mat" -> material,
    // material/uigray.ab, UIGray.mat.
    static ResourcePath SingleAsset(const std::string& path);
    // Load type AssetBundle, a folder: "Audio/AudioEffect" -> audio/audioeffect,
    // audio/audioeffect/audioeffect.ab.
    static ResourcePath Folder(const std::string& path);
    // The folder rule for a path without extension, the single-asset rule otherwise.
    static ResourcePath ForPath(const std::string& path);
};

} // namespace KV
