/*
 * Loads the platform's manifest bundle through a shared, lazily created loader and answers
 * dependency queries from it. LoadManifestFile must have run to its end before GetABManifest or
 * RetrievalDependence gives results; Reset unloads the bundle and drops the instance.
 */
#include "core/media/ABManifestLoader.h"

#include "core/helpers/PathTools.h"
#include "core/media/BundleRequest.h"
#include "engine/core/Log.h"

namespace KV::ABFW {
namespace {
constexpr const char* Who = "ABFW.ABManifestLoader";

std::unique_ptr<ABManifestLoader>& Slot() {
    static std::unique_ptr<ABManifestLoader> instance;
    return instance;
}
} // namespace

ABManifestLoader::ABManifestLoader()
    : _StrManifestPath(PathTools::GetABLoadWWWPath() + PathTools::GetPlatformName()) {}

ABManifestLoader& ABManifestLoader::GetInstance() {
    if (!Slot()) Slot() = std::make_unique<ABManifestLoader>();
    return *Slot();
}

void ABManifestLoader::Reset() {
    // Dispose unloads the bundle first; references from an earlier GetInstance are invalid once
    // the instance is gone.
    if (Slot()) Slot()->Dispose();
    Slot().reset();
}

engine::Routine ABManifestLoader::LoadManifestFile() {
    co_await engine::NextFrame{};
    BundleRequest request = BundleRequest::Fetch(_StrManifestPath);
    // Set before the checks, so it is true after a failure too, while _IsLoadFinish becomes true
    // only after success.
    _IsLoadTried = true;
    if (!request.isDone || !request.error.empty()) {
        engine::log::Error("{}/LoadManifestFile(): the download failed: manifest {}: {}", Who,
                           _StrManifestPath, request.error);
        co_return;
    }
    if (!request.bundle) {
        engine::log::Error("{}/LoadManifestFile(): downloaded, but the bundle is empty: manifest {}", Who, _StrManifestPath);
        co_return;
    }
    // Kept so that Dispose can unload it.
    _ABReadManifest = request.bundle;
    _ManifestObj = engine::AssetBundleManifest::FromBundle(*_ABReadManifest);
    _IsLoadFinish = true;
}

std::shared_ptr<engine::AssetBundleManifest> ABManifestLoader::GetABManifest() const {
    if (!_IsLoadFinish) {
        engine::log::Error("{}/GetABManifest()/_IsLoadFinish==false , the manifest has not finished loading", Who);
        return nullptr;
    }
    if (!_ManifestObj) engine::log::Error("{}/GetABManifest(): no manifest", Who);
    return _ManifestObj;
}

std::vector<std::string> ABManifestLoader::RetrievalDependence(const std::string& abName) const {
    // An empty result can mean no dependencies, no manifest yet or an empty name; nothing is
    // logged here.
    if (!_ManifestObj || abName.empty()) return {};
    return _ManifestObj->GetAllDependencies(abName);
}

void ABManifestLoader::Dispose() {
    if (_ABReadManifest) _ABReadManifest->Unload(true);
    _ABReadManifest.reset();
}

} // namespace KV::ABFW
