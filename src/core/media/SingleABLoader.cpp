/*
 * Fetches one bundle and then passes asset requests on to the AssetLoader built around it. A
 * successful load creates that AssetLoader, registers this object with its manager and runs the
 * callbacks, in this order. The AssetLoader exists only from then until Dispose, and without it
 * the asset methods log a message and return an empty result. The manager is held weakly, since it
 * owns the loaders.
 */
#include "core/media/SingleABLoader.h"

#include "core/helpers/PathTools.h"
#include "core/media/BundleRequest.h"
#include "core/media/MultiABMgr.h"
#include "engine/core/Log.h"

namespace KV::ABFW {
namespace {
constexpr const char* Who = "ABFW.SingleABLoader";
}

SingleABLoader::SingleABLoader(std::string abName, Define::AssetBundleDelLoadComplete loadComplete,
                               std::weak_ptr<MultiABMgr> m)
    : master(std::move(m)), _LoadCompleteHandle(std::move(loadComplete)), _ABName(std::move(abName)) {
    // Joined without a separator, so the base path has to bring its own.
    _ABDownLoadPath = PathTools::GetABLoadWWWPath() + _ABName;
}

engine::Routine SingleABLoader::LoadAssetBundle(Define::AssetBundleDelLoadComplete OnEveryLoaded) {
    // Keeps this loader alive across the wait, and is also the pointer handed to Register. The
    // object must therefore be owned by a std::shared_ptr.
    auto self = shared_from_this();
    // After a successful load a further call runs its callback at once, without waiting a frame or
    // fetching again.
    if (IsLoad) {
        if (OnEveryLoaded) OnEveryLoaded(_ABName);
        co_return;
    }
    co_await engine::NextFrame{};
    BundleRequest request = BundleRequest::Fetch(_ABDownLoadPath);
    // An unfinished or failed fetch is told apart from a finished one that holds no bundle. In
    // both cases neither callback runs and nothing is registered, so the caller learns of it from
    // the log or from the manager's IsLoaded.
    if (!request.isDone || !request.error.empty()) {
        Dispose();
        engine::log::Warning("{}: download failed ({}/LoadAssetBundle()): bundle address {}: {}",
                             Who, _ABName, _ABDownLoadPath, request.error);
    } else if (!request.bundle) {
        Dispose();
        engine::log::Warning("{}: load failed ({} LoadManifestFile()): downloaded, but the bundle is empty: {}", Who,
                             _ABName, _ABDownLoadPath);
    } else {
        _AssetLoader = std::make_unique<AssetLoader>(request.bundle);
        // Registered before the callbacks run, so that they find the bundle loaded.
        if (auto m = master.lock()) m->Register(self);
        IsLoadSucceed = true;
        IsLoad = true;
        // The manager's handle runs before the caller's own, and both find the load flags already
        // set.
        if (_LoadCompleteHandle) _LoadCompleteHandle(_ABName);
        if (OnEveryLoaded) OnEveryLoaded(_ABName);
    }
    IsLoad = true;
}

std::shared_ptr<engine::Asset> SingleABLoader::LoadAsset(const std::string& assetName, engine::AssetKind kind,
                                                         bool isCache) {
    if (!_AssetLoader) {
        engine::log::Warning("{}/LoadAsset(): no asset loader", Who);
        return nullptr;
    }
    return _AssetLoader->LoadAsset(assetName, kind, isCache);
}

// Without an asset loader the callback is dropped, not called with null, so a caller must not wait
// for it.
void SingleABLoader::LoadAssetAsync(engine::RoutineHost& host, const std::string& assetName, engine::AssetKind kind,
                                    AssetLoader::AssetCallback callback, bool isCache) {
    if (!_AssetLoader) {
        engine::log::Warning("{}/LoadAsset(): no asset loader", Who);
        return;
    }
    _AssetLoader->LoadAssetAsync(host, assetName, kind, std::move(callback), isCache);
}

std::vector<std::shared_ptr<engine::Asset>> SingleABLoader::LoadAllAsset(engine::AssetKind kind, bool isCache) {
    if (!_AssetLoader) {
        engine::log::Warning("{}/LoadAsset(): no asset loader for {}", Who, _ABName);
        return {};
    }
    return _AssetLoader->LoadAllAsset(kind, isCache);
}

// The callback is dropped here too when there is no asset loader.
void SingleABLoader::LoadAllAssetAsync(engine::RoutineHost& host, engine::AssetKind kind,
                                       AssetLoader::AssetsCallback callback, bool isCache) {
    if (!_AssetLoader) {
        engine::log::Warning("{}/LoadAsset(): no asset loader for {}", Who, _ABName);
        return;
    }
    _AssetLoader->LoadAllAssetAsync(host, kind, std::move(callback), isCache);
}

bool SingleABLoader::UnLoadAsset(const std::shared_ptr<engine::Asset>& asset) {
    if (!_AssetLoader) {
        engine::log::Warning("{}/UnLoadAsset(): no asset loader", Who);
        return false;
    }
    return _AssetLoader->UnLoadAsset(asset);
}

void SingleABLoader::Dispose() {
    // Cut first, so the link to the manager goes even when there is no asset loader to dispose of.
    master.reset();
    if (!_AssetLoader) {
        engine::log::Warning("{}/Dispose(): no asset loader for {}", Who, _ABName);
        return;
    }
    _AssetLoader->Dispose();
    // Resetting the pointer sends later asset calls into their null checks, and a second Dispose
    // only logs.
    _AssetLoader.reset();
}

// Unlike Dispose, this keeps both the asset loader object and the link to the manager.
void SingleABLoader::DisposeNoRelease() {
    if (!_AssetLoader) {
        engine::log::Warning("{}/DisposeALL(): no asset loader for {}", Who, _ABName);
        return;
    }
    _AssetLoader->DisposeNoRelease();
}

// An empty list can also mean that nothing is loaded; only the logged error tells the two apart.
std::vector<std::string> SingleABLoader::RetrievalAllAssetName() const {
    if (!_AssetLoader) {
        engine::log::Error("{}/RetrievalAllAssetName(): no asset loader", Who);
        return {};
    }
    return _AssetLoader->RetrieveAllAssetName();
}

} // namespace KV::ABFW
