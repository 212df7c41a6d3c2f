#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/resources/AssetBundle.h"
#include "engine/routine/RoutineHost.h"

namespace KV::ABFW {

// The assets of one loaded bundle, with an optional cache of loaded assets by name.
class AssetLoader {
public:
    using AssetCallback = std::function<void(std::shared_ptr<engine::Asset>)>;
    using AssetsCallback = std::function<void(std::vector<std::shared_ptr<engine::Asset>>)>;

    explicit AssetLoader(std::shared_ptr<engine::AssetBundle> bundle);

    std::shared_ptr<engine::Asset> LoadAsset(const std::string& assetName, engine::AssetKind kind, bool isCache = false);
    std::shared_ptr<engine::Asset> LoadResource(const std::string& assetName, engine::AssetKind kind, bool isCache);
    // Completes on a later frame on `host`; the request keeps the bundle open until then.
    void LoadAssetAsync(engine::RoutineHost& host, const std::string& assetName, engine::AssetKind kind,
                       AssetCallback callback, bool isCache = false);
    void LoadResourceAsync(engine::RoutineHost& host, const std::string& assetName, engine::AssetKind kind,
                           AssetCallback callback, bool isCache);
    // Every found asset of the kind, in entry order; empty when none was found.
    std::vector<std::shared_ptr<engine::Asset>> LoadAllAsset(engine::AssetKind kind, bool isCache = false);
    void LoadAllAssetAsync(engine::RoutineHost& host, engine::AssetKind kind, AssetsCallback callback,
                           bool isCache = false);
    // Drops one asset from the cache; false (and a log line) for none.
    bool UnLoadAsset(const std::shared_ptr<engine::Asset>& asset);
    // Unloads the bundle with every asset loaded from it.
    void Dispose();
    // Unloads the bundle; assets already handed out stay usable.
    void DisposeNoRelease();
    const std::vector<std::string>& RetrieveAllAssetName() const { return allAssetNames; }

    const std::shared_ptr<engine::AssetBundle>& bundle() const { return _CurrentAssetBundle; }

private:
    std::shared_ptr<engine::AssetBundle> _CurrentAssetBundle;
    std::map<std::string, std::shared_ptr<engine::Asset>> _Ht;
    std::vector<std::string> allAssetNames;
};

} // namespace KV::ABFW
