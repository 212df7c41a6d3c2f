/*
 * Declares a loader for one asset bundle, shared through std::shared_ptr so that it can hand out
 * owning pointers to itself. Asset requests, for one or for all, come in a direct form that
 * returns the result and an Async form that takes a RoutineHost and a callback.
 */
#pragma once
#include <memory>
#include <string>

#include "core/define/Define.h"
#include "core/media/AssetLoader.h"
#include "engine/routine/Routine.h"

namespace KV::ABFW {

class MultiABMgr;

// One bundle: fetches it from the bundle folder and keeps its AssetLoader.
class SingleABLoader : public std::enable_shared_from_this<SingleABLoader> {
public:
    SingleABLoader(std::string abName, Define::AssetBundleDelLoadComplete loadComplete, std::weak_ptr<MultiABMgr> master);

    engine::Routine LoadAssetBundle(Define::AssetBundleDelLoadComplete OnEveryLoaded);
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& assetName, engine::AssetKind kind, bool isCache);
    void LoadAssetAsync(engine::RoutineHost& host, const std::string& assetName, engine::AssetKind kind,
                        AssetLoader::AssetCallback callback, bool isCache);
    std::vector<std::shared_ptr<engine::Asset>> LoadAllAsset(engine::AssetKind kind, bool isCache);
    void LoadAllAssetAsync(engine::RoutineHost& host, engine::AssetKind kind, AssetLoader::AssetsCallback callback,
                           bool isCache);
    bool UnLoadAsset(const std::shared_ptr<engine::Asset>& asset);
    void Dispose();
    void DisposeNoRelease();
    std::vector<std::string> RetrievalAllAssetName() const;

    const std::string& name() const { return _ABName; }
    const std::string& url() const { return _ABDownLoadPath; }
    bool IsLoad = false;
    bool IsLoadSucceed = false;

private:
    // Weak, so a loader does not keep its manager alive; lock it before each use and expect null
    // once the manager is gone.
    std::weak_ptr<MultiABMgr> master;
    // Held by this loader alone, so the AssetLoader goes with it; keep no raw pointer beyond that.
    std::unique_ptr<AssetLoader> _AssetLoader;
    Define::AssetBundleDelLoadComplete _LoadCompleteHandle;
    std::string _ABName;
    std::string _ABDownLoadPath;
};

} // namespace KV::ABFW
