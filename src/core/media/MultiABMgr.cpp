/*
 * Loads bundles after their dependencies and keeps the finished loaders by name, so that an asset
 * request is a lookup followed by a call on the loader. A load records the dependencies the
 * manifest gives, sends them through the outer manager, and then runs a SingleABLoader, which
 * enters itself in the cache through Register once its download succeeds. Asset calls for a bundle
 * outside the cache log a warning and load nothing. Disposing of everything also clears the
 * relations, the names and the completion callback.
 */
#include "core/media/MultiABMgr.h"

#include "core/media/ABManifestLoader.h"
#include "core/media/AssetBundleMgr.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace KV::ABFW {
namespace {
constexpr const char* Who = "ABFW.MultiABMgr";
}

// "audio/audioeffect/audioeffect.ab" gives "audio/audioeffect", the folder that
// ResourcePath::Folder pairs with that bundle. A name without a slash gives an empty key.
std::string FolderKeyOf(const std::string& abName) {
    auto slash = abName.rfind('/');
    return slash == std::string::npos ? std::string() : abName.substr(0, slash);
}

MultiABMgr::MultiABMgr(std::string scenesName, std::string abName, Define::AssetBundleDelLoadComplete handle)
    : _CurrentScenesName(std::move(scenesName)), _CurrentABName(std::move(abName)),
      _LoadEveryABPackageCompleteHandle(std::move(handle)) {}

// Loaders made in LoadAssetBundle report here by name. Only the bundle named at construction
// passes the test, so a later bundle of the same folder does not fire the handle.
void MultiABMgr::CompleteLoadAB(const std::string& abName) {
    if (abName == _CurrentABName && _LoadEveryABPackageCompleteHandle) _LoadEveryABPackageCompleteHandle(abName);
}

void MultiABMgr::Register(const std::shared_ptr<SingleABLoader>& loader) {
    _DicSingleABLoaderCache.emplace(loader->name(), loader);
}

// The pointer leads into the map: adding relations leaves it valid, DisposeAllAssets and
// DisposeAllAssetsNoRelease do not.
const ABRelation* MultiABMgr::Relation(const std::string& abName) const {
    auto it = _DicABRelation.find(abName);
    return it == _DicABRelation.end() ? nullptr : &it->second;
}

engine::Routine MultiABMgr::LoadAssetBundle(std::string abName, Define::AssetBundleDelLoadComplete OnEveryLoaded) {
    // Held in the coroutine frame so that the manager survives the waits below even when its owner
    // lets go of it.
    auto self = shared_from_this();
    if (auto it = _DicSingleABLoaderCache.find(abName); it != _DicSingleABLoaderCache.end()) {
        auto loader = it->second;
        co_await loader->LoadAssetBundle(std::move(OnEveryLoaded));
        co_return;
    }
    // Leaves an entry made earlier by LoadReference in place, with the reference it already holds.
    _DicABRelation.try_emplace(abName, abName);
    for (const std::string& dependence : ABManifestLoader::GetInstance().RetrievalDependence(abName)) {
        // Looked up again on each turn: the wait below lets other code run, and a dispose of
        // everything in that time would invalidate a kept iterator.
        if (auto it = _DicABRelation.find(abName); it != _DicABRelation.end()) it->second.AddDependence(dependence);
        // Dependencies are awaited one after another, before the bundle's own loader is even
        // created.
        co_await LoadReference(dependence, abName);
    }
    // The manager owns its loaders, so a strong pointer inside the loader's callback would form a
    // cycle that keeps both alive.
    std::weak_ptr<MultiABMgr> weak = self;
    _CurrentSingleABLoader = std::make_shared<SingleABLoader>(
        abName,
        [weak](const std::string& name) {
            if (auto m = weak.lock()) m->CompleteLoadAB(name);
        },
        weak);
    // A second load may replace the member while this one waits; the local copy stays with the
    // loader started here.
    auto loader = _CurrentSingleABLoader;
    co_await loader->LoadAssetBundle(std::move(OnEveryLoaded));
}

engine::Routine MultiABMgr::LoadReference(std::string abName, std::string refABName) {
    auto self = shared_from_this();
    // An existing entry means the bundle is already known here, so only the reference is added.
    // When x.ab and y.ab both need z.ab, the first call requests z.ab and the second just notes
    // y.ab.
    if (auto it = _DicABRelation.find(abName); it != _DicABRelation.end()) {
        it->second.AddReference(refABName);
        co_return;
    }
    // Entered before the wait, so that a call arriving during the load finds the entry and does
    // not request the bundle again.
    _DicABRelation.try_emplace(abName, abName).first->second.AddReference(refABName);
    // The dependency can lie in another folder, so it goes through the outer manager under its own
    // folder key and not through this object.
    if (AssetBundleMgr* mgr = AssetBundleMgr::Current())
        co_await mgr->LoadAssetBundlePack(FolderKeyOf(abName), abName, Define::AssetBundleDelLoadComplete{},
                                          Define::AssetBundleDelLoadComplete{});
}

// The asset name serves only the warning text; whole-bundle calls pass an empty one.
std::shared_ptr<SingleABLoader> MultiABMgr::Loader(const std::string& abName, const std::string& assetName) const {
    auto it = _DicSingleABLoaderCache.find(abName);
    if (it != _DicSingleABLoaderCache.end()) return it->second;
    if (assetName.empty())
        engine::log::Warning("{}/LoadAsset(): no such bundle, the asset is not loaded: bundle {}", Who, abName);
    else
        engine::log::Warning("{}/LoadAsset(): no such bundle, the asset is not loaded: bundle {}, asset {}", Who,
                             abName, assetName);
    return nullptr;
}

std::shared_ptr<engine::Asset> MultiABMgr::LoadAsset(const std::string& abName, const std::string& assetName,
                                                     engine::AssetKind kind, bool isCache) {
    auto loader = Loader(abName, assetName);
    return loader ? loader->LoadAsset(assetName, kind, isCache) : nullptr;
}

void MultiABMgr::LoadAssetAsync(engine::RoutineHost& host, const std::string& abName, const std::string& assetName,
                                engine::AssetKind kind, AssetLoader::AssetCallback callback, bool isCache) {
    if (auto loader = Loader(abName, assetName)) loader->LoadAssetAsync(host, assetName, kind, std::move(callback), isCache);
}

std::vector<std::shared_ptr<engine::Asset>> MultiABMgr::LoadAssets(const std::string& abName, engine::AssetKind kind,
                                                                   bool isCache) {
    auto loader = Loader(abName, {});
    return loader ? loader->LoadAllAsset(kind, isCache) : std::vector<std::shared_ptr<engine::Asset>>{};
}

void MultiABMgr::LoadAssetsAsync(engine::RoutineHost& host, const std::string& abName, engine::AssetKind kind,
                                 AssetLoader::AssetsCallback callback, bool isCache) {
    if (auto loader = Loader(abName, {})) loader->LoadAllAssetAsync(host, kind, std::move(callback), isCache);
}

// Drops the loader from the cache, so IsLoaded turns false and a new LoadAssetBundle fetches
// again. False means the name was not cached.
bool MultiABMgr::DisposeAsset(const std::string& abName) {
    auto it = _DicSingleABLoaderCache.find(abName);
    if (it == _DicSingleABLoaderCache.end()) return false;
    it->second->Dispose();
    _DicSingleABLoaderCache.erase(it);
    return true;
}

bool MultiABMgr::DisposeAssetNoRelease(const std::string& abName) {
    auto it = _DicSingleABLoaderCache.find(abName);
    if (it == _DicSingleABLoaderCache.end()) return false;
    it->second->DisposeNoRelease();
    return true;
}

void MultiABMgr::DisposeAllAssets() {
    for (auto& [name, loader] : _DicSingleABLoaderCache) loader->Dispose();
    _DicSingleABLoaderCache.clear();
    _DicABRelation.clear();
    _CurrentScenesName.clear();
    _CurrentABName.clear();
    _LoadEveryABPackageCompleteHandle = nullptr;
    // Comes last, when the maps no longer hold loaders whose assets could still count as used.
    engine::Resources::UnloadUnusedAssets();
}

void MultiABMgr::DisposeAllAssetsNoRelease() {
    for (auto& [name, loader] : _DicSingleABLoaderCache) {
        // Caught per loader, so that one failure neither skips the remaining loaders nor the
        // clearing below.
        try {
            loader->DisposeNoRelease();
        } catch (const std::exception& e) {
            engine::log::Error("Releasing failed: {}", e.what());
        }
    }
    _DicSingleABLoaderCache.clear();
    _DicABRelation.clear();
    _CurrentScenesName.clear();
    _CurrentABName.clear();
    _LoadEveryABPackageCompleteHandle = nullptr;
    engine::Resources::UnloadUnusedAssets();
}

} // namespace KV::ABFW
