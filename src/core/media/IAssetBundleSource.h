#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/define/Define.h"
#include "engine/resources/Asset.h"
#include "engine/routine/Routine.h"

namespace KV {

// What the resource manager asks of the asset-bundle manager in load type AssetBundle.
// The bundle manager registers itself with ResourceMgr::SetBundleSource.
class IAssetBundleSource {
public:
    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;
    using AssetsCallback = std::function<void(std::vector<std::shared_ptr<engine::Asset>>)>;

    virtual ~IAssetBundleSource() = default;
    virtual std::shared_ptr<engine::Asset> LoadAsset(const std::string& folder, const std::string& bundle,
                                                     const std::string& asset, engine::AssetKind kind, bool isCache,
                                                     bool isInherit) = 0;
    virtual void LoadAssetAsync(const std::string& folder, const std::string& bundle, const std::string& asset,
                                engine::AssetKind kind, bool isCache, bool isInherit, AssetCallback callback) = 0;
    virtual std::vector<std::shared_ptr<engine::Asset>> LoadAssets(const std::string& folder, const std::string& bundle,
                                                                   engine::AssetKind kind, bool isCache) = 0;
    virtual void LoadAssetsAsync(const std::string& folder, const std::string& bundle, engine::AssetKind kind,
                                 bool isCache, AssetsCallback callback) = 0;
    // Loads the bundle and its dependencies over frames; `firstLoaded` hears the bundle's
    // name when it was not loaded before, `loaded` runs once it is loaded.
    virtual engine::Routine LoadAssetBundlePack(const std::string& folder, const std::string& bundle,
                                                Define::AssetBundleDelLoadComplete firstLoaded,
                                                std::function<void()> loaded) = 0;
    virtual void DisposeAsset(const std::string& folder, const std::string& bundle) = 0;
    virtual void DisposeAssetNoRelease(const std::string& folder, const std::string& bundle) = 0;
    virtual void DisposeAllAssets(const std::string& folder) = 0;
    virtual void DisposeAllAssetsNoRelease(const std::string& folder) = 0;
    virtual void DisposeAll() = 0;
};

} // namespace KV
