/*
 * Routes asset requests to one MultiABMgr per folder key and takes care of the steps that must
 * come first. Awake registers the component with ResourceMgr and starts InitProcess, which reads
 * the packed folders and then the manifest. LoadAssetBundlePack waits for that manifest, creates
 * the folder's MultiABMgr when needed and has it load the bundle. The asset loads and the
 * per-folder releases only look a folder up, so they log and do nothing for one that was never
 * loaded. A load with isInherit set may first be redirected to a packed folder's bundle.
 */
#include "core/media/AssetBundleMgr.h"

#include <algorithm>
#include <cctype>

#include "core/media/ResourceMgr.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

namespace KV::ABFW {
namespace {
constexpr const char* Who = "ABFW.AssetBundleMgr";

// A function-local static is built on the first call, so its users do not depend on the
// initialisation order between source files.
engine::Ref<AssetBundleMgr>& Instance() {
    static engine::Ref<AssetBundleMgr> instance;
    return instance;
}

std::string Lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF, and a plain char above 127 may
    // be negative, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The bundle is named after the last folder of the path: "ui/common" gives "ui/common/common.ab",
// and "audio", which has no slash, gives "audio/audio.ab".
std::string PackBundle(const std::string& pack) {
    auto slash = pack.rfind('/');
    return pack + "/" + (slash == std::string::npos ? pack : pack.substr(slash + 1)) + ".ab";
}
} // namespace

AssetBundleMgr& AssetBundleMgr::GetInstance() {
    // Once the referenced component no longer exists, the next call makes a new object and
    // component.
    if (!Instance().Exists()) {
        engine::GameObject* go = engine::GameObject::Create("_AssetBundleMgr");
        engine::Object::DontDestroyOnLoad(go);
        Instance() = engine::Ref<AssetBundleMgr>(go->AddComponent<AssetBundleMgr>());
    }
    return *Instance();
}

AssetBundleMgr* AssetBundleMgr::Current() { return Instance().get(); }

// The clone starts with default state: no folder managers, packed folders or manifest are carried
// over.
std::unique_ptr<engine::Component> AssetBundleMgr::Clone() const { return std::make_unique<AssetBundleMgr>(); }

void AssetBundleMgr::Awake() {
    ResourceMgr::SetBundleSource(this);
    StartCoroutine(InitProcess());
}

void AssetBundleMgr::OnDestroy() {
    // ResourceMgr was given a raw pointer to this component, so it has to be withdrawn before the
    // component goes away.
    ResourceMgr::SetBundleSource(nullptr);
    RoutineHost::OnDestroy();
}

void AssetBundleMgr::Init(Callback callback) { StartCoroutine(InitProcess(std::move(callback))); }

engine::Routine AssetBundleMgr::InitProcess(Callback callback) {
    // Awake and Init both start this routine. A second pass would append the same packs to
    // folderPacks again, so it ends here.
    if (isInited || isLoading) co_return;
    isLoading = true;
    if (auto text = engine::Resources::Load<engine::TextAsset>("bundlePackFolders")) {
        const std::string& t = text->text();
        std::size_t start = 0;
        // Splits at ';' and lowers each piece: "UI/Common;Audio" gives "ui/common" and "audio".
        // The piece after the last ';' is added before the loop breaks.
        for (;;) {
            auto semi = t.find(';', start);
            folderPacks.push_back(Lower(t.substr(start, semi == std::string::npos ? std::string::npos : semi - start)));
            if (semi == std::string::npos) break;
            start = semi + 1;
        }
    }
    co_await ABManifestLoader::GetInstance().LoadManifestFile();
    // isLoading is still set while the callback runs, so an Init made from inside it ends at the
    // guard above.
    if (callback) callback();
    isInited = true;
    isLoading = false;
}

engine::Routine AssetBundleMgr::LoadAssetBundlePack(std::string scenesName, std::string abName,
                                                    Define::AssetBundleDelLoadComplete OnFirstLoaded,
                                                    Define::AssetBundleDelLoadComplete OnEveryLoaded) {
    if (scenesName.empty() || abName.empty()) {
        engine::log::Error("{}/LoadAssetBundlePack(): the scene name or the bundle name is empty", Who);
        co_return;
    }
    ABManifestLoader& manifest = ABManifestLoader::GetInstance();
    // A manifest that could not be read ends the wait too: the loads then give up below.
    while (!manifest.IsLoadFinish() && !manifest.IsLoadTried()) co_await engine::NextFrame{};
    // After a read that was tried but failed, this is null without GetABManifest being asked.
    _ManifestObj = manifest.IsLoadFinish() ? manifest.GetABManifest() : nullptr;
    if (!_ManifestObj) {
        engine::log::Error("{}/LoadAssetBundlePack(): no manifest; load the manifest file first", Who);
        co_return;
    }
    auto it = _DicAllScenes.find(scenesName);
    // OnFirstLoaded is handed over only when the folder manager is created. For a later bundle of
    // the same folder the existing manager is used and the new OnFirstLoaded is dropped.
    if (it == _DicAllScenes.end())
        it = _DicAllScenes.emplace(scenesName, std::make_shared<MultiABMgr>(scenesName, abName, OnFirstLoaded)).first;
    // This own share keeps the manager alive across the wait below, even if DisposeAllAssets or
    // DisposeAll removes it from the map meanwhile.
    std::shared_ptr<MultiABMgr> folder = it->second;
    if (!folder) {
        engine::log::Error("{}/LoadAssetBundlePack(): no bundle manager for the scene", Who);
        co_return;
    }
    co_await folder->LoadAssetBundle(abName, std::move(OnEveryLoaded));
}

engine::Routine AssetBundleMgr::LoadAssetBundlePack(const std::string& folder, const std::string& bundle,
                                                    Define::AssetBundleDelLoadComplete firstLoaded,
                                                    std::function<void()> loaded) {
    Define::AssetBundleDelLoadComplete every;
    // Drops the bundle name, which the caller's callback does not take. Without a callback, every
    // stays empty.
    if (loaded) every = [loaded](const std::string&) { loaded(); };
    return LoadAssetBundlePack(std::string(folder), std::string(bundle), std::move(firstLoaded), std::move(every));
}

void AssetBundleMgr::LoadAssetBundlePackAsync(const std::string& scenesName, const std::string& abName,
                                              Define::AssetBundleDelLoadComplete OnLoaded) {
    // The routine runs on after this call returns, which works because the overload holds its own
    // copies of both names.
    YielderSystem::Start(LoadAssetBundlePack(scenesName, abName, Define::AssetBundleDelLoadComplete{}, std::move(OnLoaded)));
}

MultiABMgr* AssetBundleMgr::Folder(const std::string& scenesName) const {
    auto it = _DicAllScenes.find(scenesName);
    return it == _DicAllScenes.end() ? nullptr : it->second.get();
}

const std::string* AssetBundleMgr::PackFor(const std::string& abName) const {
    // The pack may occur anywhere in the bundle name and the first one in list order wins. The
    // packs are lower case and the comparison is exact, so "UI/Common/a.ab" does not match the
    // pack "ui/common".
    for (const std::string& pack : folderPacks) {
        if (abName.find(pack) != std::string::npos) return &pack;
    }
    return nullptr;
}

std::shared_ptr<engine::Asset> AssetBundleMgr::LoadAsset(const std::string& scenesName, const std::string& abName,
                                                         const std::string& assetName, engine::AssetKind kind,
                                                         bool isCache, bool isInherit) {
    if (isInherit) {
        // The redirected call passes isInherit as false. The pack's own bundle name contains the
        // pack, so with true it would match again and recurse without end.
        if (const std::string* pack = PackFor(abName))
            return LoadAsset(*pack, PackBundle(*pack), assetName, kind, isCache, false);
    }
    MultiABMgr* folder = Folder(scenesName);
    if (!folder) {
        engine::log::Warning("LoadAsset(): unknown scene, the bundle's asset is not loaded: scene {}, asset {}",
                             scenesName, abName);
        return nullptr;
    }
    return folder->LoadAsset(abName, assetName, kind, isCache);
}

void AssetBundleMgr::LoadAssetAsync(const std::string& scenesName, const std::string& abName,
                                    const std::string& assetName, engine::AssetKind kind, bool isCache, bool isInherit,
                                    AssetCallback callback) {
    if (isInherit) {
        if (const std::string* pack = PackFor(abName)) {
            LoadAssetAsync(*pack, PackBundle(*pack), assetName, kind, isCache, false, std::move(callback));
            return;
        }
    }
    MultiABMgr* folder = Folder(scenesName);
    if (!folder) {
        engine::log::Warning("LoadAsset(): unknown scene, the bundle's asset is not loaded: scene {}, asset {}",
                             scenesName, abName);
        return;
    }
    folder->LoadAssetAsync(*this, abName, assetName, kind, std::move(callback), isCache);
}

std::vector<std::shared_ptr<engine::Asset>> AssetBundleMgr::LoadAssets(const std::string& scenesName,
                                                                       const std::string& abName,
                                                                       engine::AssetKind kind, bool isCache) {
    // No packed folder is tried here, unlike in LoadAsset: the bundle is looked for only under the
    // given folder key.
    MultiABMgr* folder = Folder(scenesName);
    if (!folder) {
        engine::log::Warning("{}/LoadAsset(): unknown scene, the bundle's asset is not loaded: scene {}",
                             engine::AssetKindName(kind), scenesName);
        return {};
    }
    return folder->LoadAssets(abName, kind, isCache);
}

void AssetBundleMgr::LoadAssetsAsync(const std::string& scenesName, const std::string& abName, engine::AssetKind kind,
                                     bool isCache, AssetsCallback callback) {
    MultiABMgr* folder = Folder(scenesName);
    if (!folder) {
        engine::log::Warning("{}/LoadAsset(): unknown scene, the bundle's asset is not loaded: scene {}",
                             engine::AssetKindName(kind), scenesName);
        return;
    }
    folder->LoadAssetsAsync(*this, abName, kind, std::move(callback), isCache);
}

void AssetBundleMgr::DisposeAsset(const std::string& scenesName, const std::string& abName) {
    MultiABMgr* folder = Folder(scenesName);
    if (!folder) {
        engine::log::Error("{}/DisposeAllAssets(): unknown scene, nothing released: scene {}", Who, scenesName);
        return;
    }
    if (!folder->DisposeAsset(abName)) engine::log::Warning("Unloading failed: scene {}, bundle {}", scenesName, abName);
}

void AssetBundleMgr::DisposeAssetNoRelease(const std::string& scenesName, const std::string& abName) {
    MultiABMgr* folder = Folder(scenesName);
    if (!folder) {
        engine::log::Error("{}/DisposeAllAssets(): unknown scene, nothing released: scene {}", Who, scenesName);
        return;
    }
    if (!folder->DisposeAssetNoRelease(abName)) engine::log::Warning("Unloading failed: scene {}, bundle {}", scenesName, abName);
}

void AssetBundleMgr::DisposeAllAssets(const std::string& scenesName) {
    auto it = _DicAllScenes.find(scenesName);
    if (it == _DicAllScenes.end()) {
        engine::log::Error("{}/DisposeAllAssets(): unknown scene, nothing released: scene {}", Who, scenesName);
        return;
    }
    it->second->DisposeAllAssets();
    // With the entry gone, a later LoadAssetBundlePack for this folder builds a new manager. The
    // iterator is not used after this.
    _DicAllScenes.erase(it);
}

void AssetBundleMgr::DisposeAllAssetsNoRelease(const std::string& scenesName) {
    MultiABMgr* folder = Folder(scenesName);
    if (!folder) {
        engine::log::Error("{}/DisposeAllAssets(): unknown scene, nothing released: scene {}", Who, scenesName);
        return;
    }
    folder->DisposeAllAssetsNoRelease();
}

void AssetBundleMgr::DisposeAll() {
    // The managers release their assets first; the map gives up its shares only afterwards.
    for (auto& [name, folder] : _DicAllScenes) folder->DisposeAllAssets();
    _DicAllScenes.clear();
}

} // namespace KV::ABFW
