/*
 * Maps resource names to files on disk and keeps the loaded assets in a cache. SetRoot and
 * AddOverlay scan folders into an index; LoadAsset checks the name, then the cache, then the
 * index, and has Make build what is missing. Make may call back into Load for textures, so one
 * load can add several cache entries. Asynchronous requests wait in a list until a later frame and
 * then take the same path. This state sits in one Store without a lock, so calls must not overlap
 * between threads.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/ResourceName.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TemplateLoader.h"

namespace engine {
namespace fs = std::filesystem;

namespace {
// One file seen as one kind; a PNG gives two entries, one as texture and one as sprite.
struct Entry {
    fs::path file;
    AssetKind kind;
};

// `frame` is the frame of the request, which CompleteDue compares with the current one.
struct Pending {
    std::shared_ptr<ResourceRequest> request;
    std::uint64_t frame;
};

struct Store {
    fs::path root;
    std::vector<fs::path> overlays;
    bool hasRoot = false;
    // Key is the path below the scanned folder up to the file name's first dot. Among entries of
    // the same kind the first one wins, so their order is the overlay priority.
    std::map<std::string, std::vector<Entry>> index;
    // The kind is part of the key because one name can be loaded as several kinds, such as a
    // texture and its sprite.
    std::map<std::pair<std::string, AssetKind>, std::shared_ptr<Asset>> cache;
    std::vector<Pending> pending;
    // Id of the per-frame update; 0 while none is registered.
    int hook = 0;
};

Store& S() {
    static Store s;
    return s;
}

std::string Lower(std::string s) {
    // Goes through unsigned char because tolower is undefined for negative values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Takes everything after the first dot, in lower case. "mat.json" is therefore a material and not
// a text asset, while a suffix such as "v2.png" matches nothing and the file is not indexed.
std::vector<AssetKind> KindsOf(const std::string& suffix) {
    if (suffix == "prefab.json") return {AssetKind::Template};
    if (suffix == "mat.json") return {AssetKind::Material};
    if (suffix == "atlas.json" || suffix == "spriteatlas.json") return {AssetKind::SpriteAtlas};
    if (suffix == "png") return {AssetKind::Texture, AssetKind::Sprite};
    if (suffix == "ogg" || suffix == "wav" || suffix == "mp3") return {AssetKind::AudioClip};
    if (suffix == "txt" || suffix == "json" || suffix == "bytes" || suffix == "csv") return {AssetKind::TextAsset};
    return {};
}

// Indexes the files of one folder; `first` puts them before what the index has.
void ScanFolder(Store& s, const fs::path& folder, bool first) {
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string file = it->path().filename().string();
        auto dot = file.find('.');
        // Skips names that start with a dot or have no extension.
        if (dot == 0 || dot == std::string::npos) continue;
        std::vector<AssetKind> kinds = KindsOf(Lower(file.substr(dot + 1)));
        if (kinds.empty()) continue;
        std::string sub = fs::relative(it->path().parent_path(), folder, ec).generic_string();
        if (sub == ".") sub.clear();
        // "Material/UIGray.mat.json" gets the key "Material/UIGray". The key keeps its case; only
        // the suffix was lowered.
        std::string key = sub.empty() ? file.substr(0, dot) : sub + "/" + file.substr(0, dot);
        auto& entries = s.index[key];
        for (AssetKind k : kinds) {
            if (first) {
                entries.insert(entries.begin(), Entry{it->path(), k});
            } else {
                entries.push_back(Entry{it->path(), k});
            }
        }
    }
}

void Scan(Store& s) {
    s.index.clear();
    std::error_code ec;
    if (!fs::is_directory(s.root, ec)) {
        log::Error("Resources: the resource root {} is not a folder", s.root.string());
        return;
    }
    ScanFolder(s, s.root, false);
    // Overlays go in from the last added to the first, each in front of what is there. With A
    // added before B, the order for a shared name is A, B, root.
    for (auto it = s.overlays.rbegin(); it != s.overlays.rend(); ++it) ScanFolder(s, *it, true);
}

// The pointer leads into the index and is valid only until the next scan.
const Entry* Lookup(const Store& s, const std::string& key, AssetKind kind) {
    auto it = s.index.find(key);
    if (it == s.index.end()) return nullptr;
    for (const Entry& e : it->second) {
        if (e.kind == kind) return &e;
    }
    return nullptr;
}

bool ReadJson(const fs::path& file, nlohmann::json& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Error("Resources: {} cannot be opened", file.string());
        return false;
    }
    // Parsing without exceptions marks bad text as discarded instead of throwing.
    out = nlohmann::json::parse(in, nullptr, false);
    if (out.is_discarded()) {
        log::Error("Resources: {} is not valid JSON", file.string());
        return false;
    }
    return true;
}

std::shared_ptr<Texture> LoadTextureRef(const std::string& name) { return Resources::Load<Texture>(name); }

// Builds a new asset from its file and leaves caching to LoadAsset. The asset's name is the last
// part of the key: "UIGray" for "Material/UIGray".
std::shared_ptr<Asset> Make(const std::string& key, const Entry& e) {
    std::string name = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
    switch (e.kind) {
        case AssetKind::Template: {
            auto root = TemplateLoader::LoadFile(e.file);
            if (!root) return nullptr;
            return std::make_shared<Prefab>(name, std::move(root));
        }
        case AssetKind::Material: {
            nlohmann::json doc;
            if (!ReadJson(e.file, doc)) return nullptr;
            return Material::Parse(doc, name, e.file.string(), LoadTextureRef);
        }
        case AssetKind::SpriteAtlas: {
            nlohmann::json doc;
            if (!ReadJson(e.file, doc)) return nullptr;
            return SpriteAtlas::Parse(doc, name, e.file.string(), LoadTextureRef);
        }
        case AssetKind::Texture: return Texture::FromPng(e.file, name);
        case AssetKind::Sprite: {
            // Loaded through the store under the same key, so the sprite shares the cached
            // texture. The sprite covers the whole image: 64 by 32 pixels give the rect (0, 0, 64,
            // 32).
            auto tex = Resources::Load<Texture>(key);
            if (!tex) return nullptr;
            auto sprite = std::make_shared<Sprite>(name);
            sprite->texture = tex;
            sprite->rect = Vector4(0.f, 0.f, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
            return sprite;
        }
        // The file is not opened here, so an unreadable sound does not show up at this point.
        case AssetKind::AudioClip: return std::make_shared<AudioClip>(name, e.file);
        case AssetKind::TextAsset: {
            // Binary mode keeps line endings and raw bytes as they are in the file.
            std::ifstream in(e.file, std::ios::binary);
            if (!in) {
                log::Error("Resources: {} cannot be opened", e.file.string());
                return nullptr;
            }
            std::ostringstream text;
            text << in.rdbuf();
            return std::make_shared<TextAsset>(name, text.str());
        }
    }
    return nullptr;
}

// `folder` allows the empty name, which stands for the root. The two refusals are logged at
// different levels: a bad name is an error, a store without a root a warning.
bool Usable(std::string_view name, bool folder) {
    if (!ResourceName::IsSafe(name, folder)) {
        log::Error("Resources: refused the resource name \"{}\" (absolute, or leaving the resource folder)", name);
        return false;
    }
    if (!S().hasRoot) {
        log::Warning("Resources: no resource root is set; \"{}\" not loaded", name);
        return false;
    }
    return true;
}

// Finishes the requests made in an earlier frame: one from frame 10 is due in frame 11. The file
// work itself happens here, within that frame's update.
void CompleteDue() {
    Store& s = S();
    std::uint64_t now = Time::frameCount();
    std::vector<std::shared_ptr<ResourceRequest>> due;
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (it->frame < now) {
            due.push_back(std::move(it->request));
            it = s.pending.erase(it);
        } else {
            ++it;
        }
    }
    // Due requests have already left the pending list, so a new request made while loading or
    // completing cannot disturb the loop above. It carries the current frame and waits for a later
    // one.
    for (auto& r : due) {
        r->SetAsset(Resources::LoadAsset(r->name(), r->kind()));
        r->Complete();
    }
}
} // namespace

// Starts over with a new root. Overlays are dropped, so they have to be added after this call;
// pending requests stay and will load from the new root. Assets already handed out live on with
// their holders.
void Resources::SetRoot(const fs::path& root) {
    Store& s = S();
    s.root = root;
    s.overlays.clear();
    s.hasRoot = true;
    s.cache.clear();
    Scan(s);
    SceneManager::Instance().SetSceneSource(
        [](const std::string& scene) -> std::shared_ptr<const GameObject> { return Load<GameObject>("Scenes/" + scene); });
    std::error_code ec;
    // Layer names are read from the root folder only, not from overlays, and the file is optional.
    if (fs::exists(root / "Layers.json", ec)) {
        nlohmann::json doc;
        if (ReadJson(root / "Layers.json", doc)) LayerMask::LoadNames(doc, (root / "Layers.json").string());
    }
}

const fs::path& Resources::Root() { return S().root; }

bool Resources::AddOverlay(const fs::path& folder) {
    Store& s = S();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        log::Warning("Resources: the overlay folder {} does not exist", folder.string());
        return false;
    }
    s.overlays.push_back(folder);
    // A cached asset may now be hidden by a file in the overlay, so names have to be resolved
    // again.
    s.cache.clear();
    if (s.hasRoot) Scan(s);
    return true;
}

// "UI/Icons:gold" means the sprite "gold" in the atlas "UI/Icons"; without a colon the name is a
// sprite of its own. The colon is free for this because resource names may not contain one.
std::shared_ptr<Sprite> Resources::LoadSprite(std::string_view name) {
    if (name.empty()) return nullptr;
    if (auto colon = name.find(':'); colon != std::string_view::npos) {
        auto atlas = Load<SpriteAtlas>(name.substr(0, colon));
        return atlas ? atlas->GetSprite(std::string(name.substr(colon + 1))) : nullptr;
    }
    return Load<Sprite>(name);
}

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view name, AssetKind kind) {
    if (!Usable(name, false)) return nullptr;
    Store& s = S();
    std::string key(name);
    auto cached = s.cache.find({key, kind});
    if (cached != s.cache.end()) return cached->second;
    const Entry* e = Lookup(s, key, kind);
    if (!e) return nullptr;
    std::shared_ptr<Asset> made = Make(key, *e);
    // A failure is not cached, so the next call tries the file again.
    if (!made) return nullptr;
    made->resourceName_ = key;
    s.cache[{key, kind}] = made;
    return made;
}

std::vector<std::shared_ptr<Asset>> Resources::LoadAllAssets(std::string_view folder, AssetKind kind) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!Usable(folder, true)) return out;
    // The added slash keeps "UI" from matching "UIOld/Button". Subfolders do match.
    std::string prefix = folder.empty() ? std::string() : std::string(folder) + "/";
    std::vector<std::string> keys;
    for (auto& [key, entries] : S().index) {
        if (key.compare(0, prefix.size(), prefix) != 0) continue;
        for (auto& e : entries) {
            if (e.kind == kind) keys.push_back(key);
        }
    }
    for (auto& key : keys) {
        if (auto a = LoadAsset(key, kind)) out.push_back(std::move(a));
    }
    return out;
}

// The name is not checked here: a bad or unknown one still gives a request, which completes with
// no asset.
std::shared_ptr<ResourceRequest> Resources::LoadAssetAsync(std::string_view name, AssetKind kind) {
    Store& s = S();
    auto request = std::make_shared<ResourceRequest>(std::string(name), kind);
    if (!s.hook) s.hook = Application::Instance().AddUpdate(FrameOrder::Scene, CompleteDue);
    s.pending.push_back(Pending{request, Time::frameCount()});
    return request;
}

// Looks only at the index and logs nothing. True does not promise that the file will load.
bool Resources::Exists(std::string_view name, AssetKind kind) {
    if (!ResourceName::IsSafe(name)) return false;
    return Lookup(S(), std::string(name), kind) != nullptr;
}

void Resources::UnloadUnusedAssets() {
    // A sprite holds its texture, an atlas its sprites: repeat until nothing more goes.
    auto& cache = S().cache;
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = cache.begin(); it != cache.end();) {
            // A count of 1 means that only the cache holds the asset. If a texture is visited
            // before the sprite using it, its count is 2 and it stays; once the sprite is gone,
            // the next round drops it.
            if (it->second.use_count() == 1) {
                it = cache.erase(it);
                dropped = true;
            } else {
                ++it;
            }
        }
    }
}

std::size_t Resources::LoadedCount() { return S().cache.size(); }

void Resources::Reset() {
    Store& s = S();
    // The update must be removed first, because its id is lost when the store is replaced.
    if (s.hook) Application::Instance().Remove(s.hook);
    s = Store{};
}

} // namespace engine
