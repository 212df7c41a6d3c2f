#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

namespace engine {

class BundleArchive;
class BundleFiles;

// A bundle of resources: a zip archive (extension ".ab") whose entries are resource
// files named by their path below the resource root ("Material/UIGray.mat.json"). An
// asset is found by that path, by its resource name ("Material/UIGray"), by its file
// name ("UIGray.mat.json", "UIGray.mat") or by the name without extensions ("UIGray");
// the kind comes from the extension as in the resource store. Textures and sounds are
// unpacked into a private temporary folder, since their backends read files.
//
// Materials and atlases find their textures in the bundle itself, then in every other
// loaded bundle, so a dependency bundle must be loaded first.
class AssetBundle {
    struct Key {};

public:
    explicit AssetBundle(Key);
    ~AssetBundle();
    AssetBundle(const AssetBundle&) = delete;
    AssetBundle& operator=(const AssetBundle&) = delete;

    // Null (and a log line) when the file is missing or not a bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::filesystem::path& file, std::string* error = nullptr);
    // Every bundle loaded and not yet unloaded.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoadedAssetBundles();

    const std::string& name() const { return name_; }
    bool isLoaded() const { return archive_ != nullptr; }
    // The entry paths, in archive order.
    const std::vector<std::string>& GetAllAssetNames() const { return names_; }
    bool Contains(std::string_view assetName) const;

    std::shared_ptr<Asset> LoadAsset(std::string_view assetName, AssetKind kind);
    template <typename T>
    std::shared_ptr<T> LoadAsset(std::string_view assetName);
    // Every asset of the kind, in entry order.
    std::vector<std::shared_ptr<Asset>> LoadAllAssets(AssetKind kind);
    // The text of an entry as it stands; empty when missing.
    std::string ReadText(std::string_view entry) const;

    // Closes the archive. With `unloadAllLoadedObjects` the loaded assets are dropped
    // from the bundle and its unpacked files removed; without it assets already handed
    // out keep working (their files stay until the process ends).
    void Unload(bool unloadAllLoadedObjects);
    // Unloads every loaded bundle (tests, quit).
    static void UnloadAllAssetBundles(bool unloadAllLoadedObjects);

private:
    int Find(std::string_view assetName, AssetKind kind) const;
    std::shared_ptr<Asset> Make(int entry, AssetKind kind);

    std::string name_;
    std::unique_ptr<BundleArchive> archive_;
    std::shared_ptr<BundleFiles> files_;
    std::vector<std::string> names_;
    std::vector<std::pair<std::pair<int, AssetKind>, std::shared_ptr<Asset>>> loaded_;
};

template <typename T>
std::shared_ptr<T> AssetBundle::LoadAsset(std::string_view assetName) {
    return AssetAs<T>(LoadAsset(assetName, AssetKindOf<T>::value));
}

} // namespace engine
