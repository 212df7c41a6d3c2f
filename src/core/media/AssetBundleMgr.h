/*
 * Declares the component through which bundles are loaded, read and released by folder key. A
 * caller runs LoadAssetBundlePack first, which sets up the folder manager, and then asks for
 * assets by folder, bundle and asset name. The IAssetBundleSource overrides take the asset kind as
 * a value, while the LoadAsset template derives it from its type and forwards to them.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/define/Define.h"
#include "core/media/ABManifestLoader.h"
#include "core/media/IAssetBundleSource.h"
#include "core/media/MultiABMgr.h"
#include "engine/routine/RoutineHost.h"

namespace KV::ABFW {

// The entry to the asset bundles: one component on the object "_AssetBundleMgr",
// kept across scene loads, holding one folder manager per folder key, the manifest
// and the packed folders. It is the resource manager's bundle source while it lives.
class AssetBundleMgr : public engine::RoutineHost, public IAssetBundleSource {
public:
    using Callback = std::function<void()>;

    // Makes the object and the component on first use.
    static AssetBundleMgr& GetInstance();
    // The component when one exists, else null.
    static AssetBundleMgr* Current();

    std::unique_ptr<engine::Component> Clone() const override;

    void Init(Callback callback = {});
    engine::Routine InitProcess(Callback callback = {});
    // The names are taken by value because a coroutine frame stores a reference parameter as a
    // reference, which could dangle once the routine has waited.
    engine::Routine LoadAssetBundlePack(std::string scenesName, std::string abName,
                                        Define::AssetBundleDelLoadComplete OnFirstLoaded,
                                        Define::AssetBundleDelLoadComplete OnEveryLoaded);
    void LoadAssetBundlePackAsync(const std::string& scenesName, const std::string& abName,
                                  Define::AssetBundleDelLoadComplete OnLoaded = {});

    // IAssetBundleSource
    std::shared_ptr<engine::Asset> LoadAsset(const std::string& scenesName, const std::string& abName,
                                             const std::string& assetName, engine::AssetKind kind, bool isCache,
                                             bool isInherit) override;
    void LoadAssetAsync(const std::string& scenesName, const std::string& abName, const std::string& assetName,
                        engine::AssetKind kind, bool isCache, bool isInherit, AssetCallback callback) override;
    std::vector<std::shared_ptr<engine::Asset>> LoadAssets(const std::string& scenesName, const std::string& abName,
                                                           engine::AssetKind kind, bool isCache) override;
    void LoadAssetsAsync(const std::string& scenesName, const std::string& abName, engine::AssetKind kind,
                         bool isCache, AssetsCallback callback) override;
    // Copies its arguments and returns the routine of the by-value overload. The type of the last
    // callback tells the two overloads apart.
    engine::Routine LoadAssetBundlePack(const std::string& folder, const std::string& bundle,
                                        Define::AssetBundleDelLoadComplete firstLoaded,
                                        std::function<void()> loaded) override;
    void DisposeAsset(const std::string& scenesName, const std::string& abName) override;
    void DisposeAssetNoRelease(const std::string& scenesName, const std::string& abName) override;
    void DisposeAllAssets(const std::string& scenesName) override;
    void DisposeAllAssetsNoRelease(const std::string& scenesName) override;
    void DisposeAll() override;

    // T needs an AssetKindOf<T>::value. Packed folders are tried first unless isInherit is passed
    // as false.
    template <typename T>
    std::shared_ptr<T> LoadAsset(const std::string& scenesName, const std::string& abName,
                                 const std::string& assetName, bool isCache, bool isInherit = true) {
        return engine::AssetAs<T>(LoadAsset(scenesName, abName, assetName, engine::AssetKindOf<T>::value, isCache, isInherit));
    }

    bool isInited = false;
    bool isLoading = false;
    const std::vector<std::string>& PackedFolders() const { return folderPacks; }
    // Null for a folder without a manager. The pointer is borrowed from the map, so do not keep it
    // past DisposeAllAssets or DisposeAll.
    MultiABMgr* Folder(const std::string& scenesName) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The packed folder whose bundle serves `abName`, or none.
    const std::string* PackFor(const std::string& abName) const;

    // Keyed by the folder name exactly as passed in, so the case matters.
    std::map<std::string, std::shared_ptr<MultiABMgr>> _DicAllScenes;
    // Set afresh by LoadAssetBundlePack after its wait, and null when the manifest could not be
    // read.
    std::shared_ptr<engine::AssetBundleManifest> _ManifestObj;
    // Lower case and in the order of the text asset, which decides between packs that both match.
    std::vector<std::string> folderPacks;
};

} // namespace KV::ABFW
