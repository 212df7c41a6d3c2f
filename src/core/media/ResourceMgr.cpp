/*
 * Runs preloads and releases by turning resource paths into bundle names and handing them to the
 * registered bundle source. Queued paths are taken in order, each awaited before the next, and the
 * completion callback runs once the queue is empty. The bundle source and the progress reporter
 * live at file scope, apart from the singleton's own state. Outside the AssetBundle load type a
 * preload just calls back.
 */
#include "core/media/ResourceMgr.h"

#include "core/hub/HubSceneObject.h"
#include "core/hub/YielderSystem.h"
#include "engine/core/Log.h"

namespace KV {
namespace {
// A raw pointer that load calls and ReleaseAll use, so its owner has to set null here before
// destroying the source.
IAssetBundleSource* g_bundles = nullptr;
// Built on first use, which makes setting it valid even during the static initialization of other
// files.
std::function<void(float)>& Reporter() {
    static std::function<void(float)> reporter;
    return reporter;
}
} // namespace

void ResourceMgr::OnInit() {
    ASingleton::OnInit();
    loadType = ResourceLoadType::Resources;
}

void ResourceMgr::OnLateDispose() {
    ReleaseAll();
    ASingleton::OnLateDispose();
}

void ResourceMgr::SetBundleSource(IAssetBundleSource* source) { g_bundles = source; }

void ResourceMgr::SetProgressReporter(std::function<void(float)> reporter) { Reporter() = std::move(reporter); }

// Logs and returns null when no source is set, so callers must test the result.
IAssetBundleSource* ResourceMgr::Bundles() {
    if (!g_bundles) engine::log::Warning("ResourceMgr: load type AssetBundle without a bundle manager");
    return g_bundles;
}

void ResourceMgr::AddPreLoadAsset(const std::string& path) { Self().preLoadCache.push_back(path); }

std::size_t ResourceMgr::PreLoadCount() { return Self().preLoadCache.size(); }

bool ResourceMgr::IsHolding() { return Self().isPreLoading; }

void ResourceMgr::StartPreLoadSequence(Callback callBack) {
    ResourceMgr& self = Self();
    if (self.loadType == ResourceLoadType::AssetBundle) {
        YielderSystem::Start(self.PreLoad(std::move(callBack)));
        return;
    }
    // Nothing reads the queue outside bundle loads: drop it so that it does not grow
    // with every flow.
    self.preLoadCache.clear();
    if (callBack) callBack();
}

engine::Routine ResourceMgr::PreLoad(Callback callBack) {
    loadingIndex = 0;
    allToLoad = static_cast<int>(preLoadCache.size());
    isPreLoading = true;
    engine::log::Info("Start PreLoad");
    for (;;) {
        if (preLoadCache.empty()) {
            // Cleared before the callback, which therefore sees IsHolding as false and can start
            // another sequence.
            isPreLoading = false;
            engine::log::Info("End PreLoad");
            if (callBack) callBack();
            co_return;
        }
        // Counted and reported before the load: with four queued paths the reports are 0.25, 0.5,
        // 0.75 and 1, the last one as the fourth load begins.
        ++loadingIndex;
        // Paths queued while the sequence runs are loaded too; the count keeps the start length.
        if (Reporter())
            Reporter()(allToLoad > 0 ? static_cast<float>(loadingIndex) / static_cast<float>(allToLoad) : 1.f);
        // Copied because pop_front destroys the queued string. Without a bundle source the path is
        // still removed, so the loop ends and calls back.
        std::string path = preLoadCache.front();
        preLoadCache.pop_front();
        ResourcePath p = ResourcePath::ForPath(path);
        if (IAssetBundleSource* b = Bundles()) co_await b->LoadAssetBundlePack(p.folder, p.bundle, {}, {});
    }
}

void ResourceMgr::PreLoad(const std::string& path, Callback callBack) {
    HubSceneObject::Routines().StartCoroutine(Self().PreLoadProcess(path, std::move(callBack)));
}

engine::Routine ResourceMgr::PreLoadProcess(std::string path, Callback callBack) {
    if (loadType == ResourceLoadType::AssetBundle) {
        // Takes the single-asset rule even without an extension: "UnitPrefab/Tower" gives
        // unitprefab/tower.ab.
        ResourcePath p = ResourcePath::SingleAsset(path);
        if (IAssetBundleSource* b = Bundles()) {
            engine::Coroutine load = HubSceneObject::Routines().StartCoroutine(b->LoadAssetBundlePack(
                p.folder, p.bundle, [](const std::string& bundle) { engine::log::Info("{}", bundle); }, {}));
            co_await load;
        }
    }
    if (callBack) callBack();
}

void ResourceMgr::Release(const std::string& path, bool isDeepDelete) {
    switch (Self().loadType) {
        case ResourceLoadType::Resources: engine::Resources::UnloadUnusedAssets(); return;
        case ResourceLoadType::AssetBundle: {
            IAssetBundleSource* b = Bundles();
            if (!b) return;
            // "Material/UIGray.mat" releases the one bundle material/uigray.ab, while "Material"
            // releases everything under the folder key material.
            if (ResourcePath::HasExtension(path)) {
                ResourcePath p = ResourcePath::SingleAsset(path);
                if (isDeepDelete)
                    b->DisposeAsset(p.folder, p.bundle);
                else
                    b->DisposeAssetNoRelease(p.folder, p.bundle);
            } else {
                ResourcePath p = ResourcePath::Folder(path);
                if (isDeepDelete)
                    b->DisposeAllAssets(p.folder);
                else
                    b->DisposeAllAssetsNoRelease(p.folder);
            }
            return;
        }
        case ResourceLoadType::AssetDataBase: return;
    }
}

void ResourceMgr::ReleaseAll() {
    // Reads the pointer directly and not through Bundles(), so a shutdown without a source logs no
    // warning.
    if (g_bundles) g_bundles->DisposeAll();
}

void ResourceMgr::ResetShader(const std::shared_ptr<engine::Asset>&) {}

} // namespace KV
