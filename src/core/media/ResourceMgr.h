/*
 * Gives game code typed loading by path and picks the route from the load type at each call. In
 * Resources a path goes to the engine's resource loader; in AssetBundle it becomes a folder,
 * bundle and asset name for the bundle source, and the generic asset that comes back is converted
 * to the requested type. The asynchronous bundle calls first load the bundle pack and request
 * assets from its completion callback. AssetDataBase loads nothing: results are null or empty.
 */
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/define/Define.h"
#include "core/hub/ASingleton.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/YielderSystem.h"
#include "core/media/IAssetBundleSource.h"
#include "core/media/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"

namespace KV {

// The one entry through which the game loads its art and audio by a path relative to
// the resource root ("Material/UIGray.mat", "UnitPrefab/Tower"), in the load type in
// force, and runs preload sequences of queued paths.
class ResourceMgr : public TSingleton<ResourceMgr> {
public:
    using Callback = std::function<void()>;
    template <typename T>
    using AssetCallback = std::function<void(std::shared_ptr<T>)>;
    template <typename T>
    using AssetsCallback = std::function<void(std::vector<std::shared_ptr<T>>)>;

    // Read anew at each call, so a change affects later calls only. OnInit sets it back to
    // Resources, so another type has to be chosen after that.
    ResourceLoadType loadType = ResourceLoadType::Resources;
    // Position in the running sequence, starting at 1 for the first path; PreLoad sets it back to
    // 0.
    int loadingIndex = 0;
    // Queue length when the sequence started, the divisor of the reported progress.
    int allToLoad = 0;

    void OnInit() override;
    void OnLateDispose() override;

    // The bundle manager (load type AssetBundle); not owned.
    static void SetBundleSource(IAssetBundleSource* source);
    // Where a preload sequence reports its progress (the loading overlay sets it).
    static void SetProgressReporter(std::function<void(float)> reporter);

    // The asset, or null. The callback is accepted and not called.
    template <typename T>
    static std::shared_ptr<T> Load(const std::string& path, AssetCallback<T> callback = {});
    // Calls back on a later frame with the asset, or null when missing or of another kind.
    template <typename T>
    static void LoadAsync(const std::string& path, AssetCallback<T> callback = {});
    // The path names a folder. Assets of another kind are left out in the bundle route, so the
    // list can be shorter than the bundle's content.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(const std::string& path);
    // In Resources the callback runs before this returns; in AssetBundle it waits for the pack,
    // except for a refused path or a missing source.
    template <typename T>
    static void LoadAllAsync(const std::string& path, AssetsCallback<T> callback = {});

    // Only queues the path; nothing loads until StartPreLoadSequence.
    static void AddPreLoadAsset(const std::string& path);
    // AssetBundle: runs the preload sequence. Other load types have nothing to preload:
    // the callback runs at once and the queued paths are dropped.
    static void StartPreLoadSequence(Callback callBack = {});
    // Works on the shared queue and counters, so only one sequence should run at a time.
    engine::Routine PreLoad(Callback callBack);
    // Loads one path at once, apart from the queue and its progress report. The callback also runs
    // when there is no bundle source.
    static void PreLoad(const std::string& path, Callback callBack);
    engine::Routine PreLoadProcess(std::string path, Callback callBack);
    // A path with an extension releases one bundle, a path without one a whole folder. In
    // Resources both path and flag are ignored and unused assets are unloaded.
    static void Release(const std::string& path, bool isDeepDelete = true);
    static void ReleaseAll();
    // Re-binds shaders after a bundle load. Our materials name their shader, so the
    // re-binding by name keeps them as they are.
    static void ResetShader(const std::shared_ptr<engine::Asset>& asset);
    // True from the start of a bundle preload until just before its completion callback;
    // single-path preloads do not set it.
    static bool IsHolding();
    // Paths still waiting. The one being loaded has already left the queue and is not counted.
    static std::size_t PreLoadCount();

private:
    static ResourceMgr& Self() { return Singleton<ResourceMgr>::Dock(); }
    static IAssetBundleSource* Bundles();

    // First in, first out; a path queued twice is requested twice.
    std::deque<std::string> preLoadCache;
    bool isPreLoading = false;
};

// The template bodies have to stay in the header, since callers instantiate them with their own T.
template <typename T>
std::shared_ptr<T> ResourceMgr::Load(const std::string& path, AssetCallback<T>) {
    switch (Self().loadType) {
        // The engine is asked for the name without extension: "Material/UIGray.mat" becomes
        // "Material/UIGray".
        case ResourceLoadType::Resources: return engine::Resources::Load<T>(ResourcePath::ResourceName(path));
        case ResourceLoadType::AssetBundle: {
            IAssetBundleSource* b = Bundles();
            if (!b) return nullptr;
            ResourcePath p = ResourcePath::SingleAsset(path);
            auto asset = b->LoadAsset(p.folder, p.bundle, p.asset, engine::AssetKindOf<T>::value, true, true);
            if (asset) ResetShader(asset);
            return engine::AssetAs<T>(asset);
        }
        case ResourceLoadType::AssetDataBase: return nullptr;
    }
    return nullptr;
}

template <typename T>
void ResourceMgr::LoadAsync(const std::string& path, AssetCallback<T> callback) {
    switch (Self().loadType) {
        case ResourceLoadType::Resources: {
            auto request = engine::Resources::LoadAsync<T>(ResourcePath::ResourceName(path));
            request->AddCompleted([callback, request](engine::AsyncOperation&) {
                if (callback) callback(engine::AssetAs<T>(request->asset()));
            });
            return;
        }
        case ResourceLoadType::AssetBundle: {
            IAssetBundleSource* b = Bundles();
            // A folder path or a missing source ends here, with the callback given null before
            // LoadAsync returns.
            if (!ResourcePath::HasExtension(path) || !b) {
                if (callback) callback(nullptr);
                return;
            }
            ResourcePath p = ResourcePath::SingleAsset(path);
            // The asset can be requested only once its bundle is there, hence the request inside
            // the pack's callback. Path parts and callback are captured by value because this
            // function has returned by then; b is a raw pointer, so the source must outlive the
            // load.
            YielderSystem::Start(b->LoadAssetBundlePack(p.folder, p.bundle, {}, [b, p, callback] {
                b->LoadAssetAsync(p.folder, p.bundle, p.asset, engine::AssetKindOf<T>::value, false, true,
                                  [callback](std::shared_ptr<engine::Asset> asset) {
                                      if (asset) ResetShader(asset);
                                      if (callback) callback(engine::AssetAs<T>(asset));
                                  });
                b->DisposeAsset(p.folder, p.bundle);
            }));
            return;
        }
        case ResourceLoadType::AssetDataBase: return;
    }
}

template <typename T>
std::vector<std::shared_ptr<T>> ResourceMgr::LoadAll(const std::string& path) {
    switch (Self().loadType) {
        // The path goes to the engine unchanged, as a folder has no extension to cut.
        case ResourceLoadType::Resources: return engine::Resources::LoadAll<T>(path);
        case ResourceLoadType::AssetBundle: {
            std::vector<std::shared_ptr<T>> out;
            IAssetBundleSource* b = Bundles();
            if (!b) return out;
            ResourcePath p = ResourcePath::Folder(path);
            for (auto& asset : b->LoadAssets(p.folder, p.bundle, engine::AssetKindOf<T>::value, true)) {
                ResetShader(asset);
                // The conversion gives null for an asset of another kind, which is then skipped,
                // so the list holds no null entries.
                if (auto t = engine::AssetAs<T>(asset)) out.push_back(std::move(t));
            }
            return out;
        }
        case ResourceLoadType::AssetDataBase: return {};
    }
    return {};
}

template <typename T>
void ResourceMgr::LoadAllAsync(const std::string& path, AssetsCallback<T> callback) {
    switch (Self().loadType) {
        case ResourceLoadType::Resources:
        case ResourceLoadType::AssetDataBase:
            // There is no deferred route for these types: LoadAll runs within this call, and for
            // AssetDataBase it yields an empty list.
            if (callback) callback(LoadAll<T>(path));
            return;
        case ResourceLoadType::AssetBundle: {
            IAssetBundleSource* b = Bundles();
            // The reverse of the test in LoadAsync: only folders are accepted, so "Audio/Hit.wav"
            // gets an empty list at once.
            if (ResourcePath::HasExtension(path) || !b) {
                if (callback) callback({});
                return;
            }
            ResourcePath p = ResourcePath::Folder(path);
            YielderSystem::Start(b->LoadAssetBundlePack(p.folder, p.bundle, {}, [b, p, callback] {
                b->LoadAssetsAsync(p.folder, p.bundle, engine::AssetKindOf<T>::value, false,
                                   [callback](std::vector<std::shared_ptr<engine::Asset>> assets) {
                                       // Collected into a new typed list, because a vector of
                                       // generic asset pointers cannot be converted as a whole.
                                       std::vector<std::shared_ptr<T>> out;
                                       for (auto& a : assets) {
                                           ResetShader(a);
                                           if (auto t = engine::AssetAs<T>(a)) out.push_back(std::move(t));
                                       }
                                       // Also called with an empty list when no asset has the
                                       // requested type.
                                       if (callback) callback(std::move(out));
                                   });
                b->DisposeAsset(p.folder, p.bundle);
            }));
            return;
        }
    }
}

} // namespace KV
