#pragma once
#include <string>

namespace KV {

// Where asset bundles and packaged files are read and written on each platform, as
// file paths and as URLs. "+" in the comments joins texts with no separator added.
struct PathTools {
    static inline const std::string AB_RESOURCES = "GameAssets/ABResources";
    static inline const std::string StreamingAssetsDir = "StreamingAssets";

    // "Android" on every platform: the bundle folders carry that name everywhere.
    static std::string GetPlatformName();
    static std::string GetABResourcesPath();
    // Windows: the packaged folder; iOS and Android: the persistent folder; else empty.
    static std::string GetPlatformDataPath();
    static std::string GetABBuildOutPath();
    // Android: the packaged folder as it is (already a URL); else "file://" + it.
    static std::string GetWWWStreamingAssetsPath();
    static std::string GetPersistentWWWDataPath();
    static std::string GetPersistentFilePath();
    static std::string GetABLoadFilePath();
    static std::string GetABLoadWWWPath();
    static std::string GetStreamingAssetsFilePath();
};

} // namespace KV
