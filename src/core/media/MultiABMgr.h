/*
 * Declares the manager that loads bundles together with their dependencies, answers asset requests
 * from the cached loaders and disposes of them. Objects must be owned by a std::shared_ptr,
 * because the load routines call shared_from_this. A bundle has to finish LoadAssetBundle before
 * the asset calls can find it.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "core/define/Define.h"
#include "core/media/ABRelation.h"
#include "core/media/SingleABLoader.h"
#include "engine/routine/Routine.h"

namespace KV::ABFW {

// The bundles loaded under one folder key: the loaded bundles by name and the
// dependency relations of each.
class MultiABMgr : public std::enable_shared_from_this<MultiABMgr> {
public:
    // The handle may be empty; it fires for abName and not for other bundles loaded later.
    MultiABMgr(std::string scenesName, std::string abName, Define::AssetBundleDelLoadComplete loadAllCompleteHandle);

    engine::Routine LoadAssetBundle(std::string abName, Define::AssetBundleDelLoadComplete OnEveryLoaded);
    // abName is the bundle being depended on, refABName the bundle that needs it.
    engine::Routine LoadReference(std::string abName, std::string refABName);
    // Keeps an existing entry.
    void Register(const std::shared_ptr<SingleABLoader>& loader);
    void CompleteLoadAB(const std::string& abName);

    std::shared_ptr<engine::Asset> LoadAsset(const std::string& abName, const std::string& assetName,
                                             engine::AssetKind kind, bool isCache);
    void LoadAssetAsync(engine::RoutineHost& host, const std::string& abName, const std::string& assetName,
                        engine::AssetKind kind, AssetLoader::AssetCallback callback, bool isCache);
    std::vector<std::shared_ptr<engine::Asset>> LoadAssets(const std::string& abName, engine::AssetKind kind,
                                                           bool isCache);
    void LoadAssetsAsync(engine::RoutineHost& host, const std::string& abName, engine::AssetKind kind,
                         AssetLoader::AssetsCallback callback, bool isCache);
    bool DisposeAsset(const std::string& abName);
    bool DisposeAssetNoRelease(const std::string& abName);
    void DisposeAllAssets();
    void DisposeAllAssetsNoRelease();

    const std::string& scenesName() const { return _CurrentScenesName; }
    const std::string& firstBundle() const { return _CurrentABName; }
    // Loaders register on success, so a bundle that is still downloading or has failed counts as
    // not loaded.
    bool IsLoaded(const std::string& abName) const { return _DicSingleABLoaderCache.count(abName) > 0; }
    const ABRelation* Relation(const std::string& abName) const;

private:
    std::shared_ptr<SingleABLoader> Loader(const std::string& abName, const std::string& assetName) const;

    // The loader started last; it may still be downloading and is not a sign of a loaded bundle.
    std::shared_ptr<SingleABLoader> _CurrentSingleABLoader;
    std::map<std::string, std::shared_ptr<SingleABLoader>> _DicSingleABLoaderCache;
    std::string _CurrentScenesName;
    std::string _CurrentABName;
    // Also has entries for dependencies from other folders, whose loads go through the outer
    // manager, so a name here need not be in the loader cache.
    std::map<std::string, ABRelation> _DicABRelation;
    Define::AssetBundleDelLoadComplete _LoadEveryABPackageCompleteHandle;
};

// The folder key of a bundle: its name up to the last "/".
std::string FolderKeyOf(const std::string& abName);

} // namespace KV::ABFW
