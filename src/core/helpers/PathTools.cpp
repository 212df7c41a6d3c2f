/*
 * Builds folder paths and URLs from the engine's data, packaged and persistent folders.
 * Define::LocalMode switches the bundle functions between local folders and the persistent or
 * build output ones, while the platform decides the rest. Some results end in a slash and some do
 * not, so check before appending a name.
 */
#include "core/helpers/PathTools.h"

#include "core/define/Define.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Platform.h"

namespace KV {
namespace {
using engine::RuntimePlatform;
RuntimePlatform platform() { return engine::Platform::Current(); }
std::string dataFolder() { return engine::Paths::DataFolder(); }
std::string packaged() { return engine::Paths::PackagedFolder(); }
std::string persistent() { return engine::Paths::PersistentFolder(); }
} // namespace

std::string PathTools::GetPlatformName() { return "Android"; }

std::string PathTools::GetABResourcesPath() { return dataFolder() + "/" + AB_RESOURCES; }

std::string PathTools::GetPlatformDataPath() {
    switch (platform()) {
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor: return packaged();
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::Android: return persistent();
        default: return {};
    }
}

std::string PathTools::GetABBuildOutPath() {
    if (Define::LocalMode) return GetPlatformDataPath() + "/" + GetPlatformName();
    // The output lies beside the data folder: "/p/Assets" leads to "/p/AssetBundles/Android" once
    // the ".." is resolved.
    return dataFolder() + "/../AssetBundles/" + GetPlatformName();
}

std::string PathTools::GetWWWStreamingAssetsPath() {
    if (platform() == RuntimePlatform::Android) return packaged();
    return "file://" + packaged();
}

std::string PathTools::GetPersistentWWWDataPath() { return "file://" + persistent(); }

std::string PathTools::GetPersistentFilePath() { return persistent(); }

std::string PathTools::GetABLoadFilePath() {
    // The same folder layout as GetABLoadWWWPath, but as a plain path without a URL scheme.
    if (Define::LocalMode) return dataFolder() + "/" + StreamingAssetsDir + "/" + GetPlatformName() + "/";
    return persistent() + "/" + GetPlatformName() + "/";
}

std::string PathTools::GetABLoadWWWPath() {
    // The parentheses limit the choice to the base folder; without them the platform name would be
    // added only to the persistent one.
    return (Define::LocalMode ? GetWWWStreamingAssetsPath() : GetPersistentWWWDataPath()) + "/" + GetPlatformName() +
           "/";
}

std::string PathTools::GetStreamingAssetsFilePath() {
    switch (platform()) {
        case RuntimePlatform::IPhonePlayer: return dataFolder() + "/Raw/";
        // On Android packaged files sit inside the application archive, so this is a jar URL and
        // not a path that ordinary file functions can open.
        case RuntimePlatform::Android: return "jar:file://" + dataFolder() + "!/assets/";
        default: return dataFolder() + "/" + StreamingAssetsDir + "/";
    }
}

} // namespace KV
