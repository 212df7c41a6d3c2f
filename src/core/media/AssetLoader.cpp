/*
 * Reads assets out of one bundle and keeps those asked for with isCache in a map by name. The
 * single loads look in that map before they turn to the bundle, and the load of a whole kind does
 * the same for each name. The async forms read the bundle during the call and only put off the
 * callback. Dispose and DisposeNoRelease differ in whether loaded assets, and with them the cache,
 * are given up.
 */
#include "core/media/AssetLoader.h"

#include "engine/core/Log.h"
#include "engine/routine/Routine.h"

namespace KV::ABFW {
namespace {
constexpr const char* Who = "ABFW.AssetLoader";

// The step is taken by value so that it lives in the coroutine frame until the next frame.
engine::Routine AfterAFrame(std::function<void()> step) {
    co_await engine::NextFrame{};
    step();
}
} // namespace

// A null bundle is accepted: the name list stays empty and loads find nothing.
AssetLoader::AssetLoader(std::shared_ptr<engine::AssetBundle> bundle) : _CurrentAssetBundle(std::move(bundle)) {
    if (_CurrentAssetBundle) allAssetNames = _CurrentAssetBundle->GetAllAssetNames();
}

std::shared_ptr<engine::Asset> AssetLoader::LoadAsset(const std::string& assetName, engine::AssetKind kind,
                                                      bool isCache) {
    return LoadResource(assetName, kind, isCache);
}

std::shared_ptr<engine::Asset> AssetLoader::LoadResource(const std::string& assetName, engine::AssetKind kind,
                                                         bool isCache) {
    // The cache is keyed by name alone. A name cached as one kind and asked for as another gives
    // null, without a new read from the bundle.
    if (auto it = _Ht.find(assetName); it != _Ht.end()) {
        return it->second && it->second->kind() == kind ? it->second : nullptr;
    }
    std::shared_ptr<engine::Asset> asset = _CurrentAssetBundle ? _CurrentAssetBundle->LoadAsset(assetName, kind) : nullptr;
    if (asset && isCache) _Ht[assetName] = asset;
    if (!asset) engine::log::Warning("{}/LoadResource<T>(): nothing loaded for the asset {}", Who, assetName);
    return asset;
}

void AssetLoader::LoadAssetAsync(engine::RoutineHost& host, const std::string& assetName, engine::AssetKind kind,
                                AssetCallback callback, bool isCache) {
    LoadResourceAsync(host, assetName, kind, std::move(callback), isCache);
}

void AssetLoader::LoadResourceAsync(engine::RoutineHost& host, const std::string& assetName, engine::AssetKind kind,
                                    AssetCallback callback, bool isCache) {
    // On a cache hit the callback runs inside this call, before it returns; otherwise it runs on a
    // later frame. Callers must cope with both.
    if (auto it = _Ht.find(assetName); it != _Ht.end()) {
        if (callback) callback(it->second && it->second->kind() == kind ? it->second : nullptr);
        return;
    }
    // The asset is read from the bundle now and handed over on a later frame, so that
    // disposing the bundle right after asking does not lose it.
    std::shared_ptr<engine::Asset> asset = LoadResource(assetName, kind, isCache);
    host.StartCoroutine(AfterAFrame([asset, callback] {
        if (callback) callback(asset);
    }));
}

std::vector<std::shared_ptr<engine::Asset>> AssetLoader::LoadAllAsset(engine::AssetKind kind, bool isCache) {
    std::vector<std::shared_ptr<engine::Asset>> out;
    if (!_CurrentAssetBundle) return out;
    for (auto& name : allAssetNames) {
        if (auto it = _Ht.find(name); it != _Ht.end()) {
            // A cached asset of another kind is left out, and its name is not read from the bundle
            // again.
            if (it->second && it->second->kind() == kind) out.push_back(it->second);
            continue;
        }
        if (auto asset = _CurrentAssetBundle->LoadAsset(name, kind)) {
            if (isCache) _Ht[name] = asset;
            out.push_back(std::move(asset));
        }
    }
    return out;
}

void AssetLoader::LoadAllAssetAsync(engine::RoutineHost& host, engine::AssetKind kind, AssetsCallback callback,
                                    bool isCache) {
    std::vector<std::shared_ptr<engine::Asset>> assets = LoadAllAsset(kind, isCache);
    // The lambda is mutable so that it can move the list on to the callback; the step runs just
    // once.
    host.StartCoroutine(AfterAFrame([assets = std::move(assets), callback]() mutable {
        if (callback) callback(std::move(assets));
    }));
}

bool AssetLoader::UnLoadAsset(const std::shared_ptr<engine::Asset>& asset) {
    if (!asset) {
        engine::log::Error("{}/UnLoadAsset(): no asset given", Who);
        return false;
    }
    // Compares by identity, so the asset goes whatever name it was cached under. An asset that was
    // not cached also gives true.
    std::erase_if(_Ht, [&](const auto& entry) { return entry.second == asset; });
    return true;
}

void AssetLoader::Dispose() {
    if (_CurrentAssetBundle) _CurrentAssetBundle->Unload(true);
    // The cached assets came from the bundle that was just unloaded with its assets, so they must
    // not be served again.
    _Ht.clear();
}

// The cache is left as it is, so assets cached earlier can still be found by name.
void AssetLoader::DisposeNoRelease() {
    if (_CurrentAssetBundle) _CurrentAssetBundle->Unload(false);
}

} // namespace KV::ABFW
