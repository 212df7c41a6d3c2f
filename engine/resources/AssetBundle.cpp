/*
 * Opens archives as bundles and turns their entries into assets on demand. Opening lists the
 * accepted entries and adds the bundle to a process-wide list; a request finds an entry by name
 * and kind, then returns the cached asset or makes it. Textures and sounds are first written to a
 * temporary folder because they are loaded from a path, while the other kinds are built from the
 * bytes in memory. Materials and atlases may take textures from other loaded bundles. Once a
 * bundle is unloaded, it hands out no more assets.
 */
#include "engine/resources/AssetBundle.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <random>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/BundleArchive.h"
#include "engine/resources/ResourceName.h"
#include "engine/scene/TemplateLoader.h"

namespace engine {
namespace fs = std::filesystem;

// The private folder a bundle unpacks its textures and sounds into; removed with the
// object.
class BundleFiles {
public:
    BundleFiles() {
        std::random_device rd;
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec) / "bastion-bundles";
        for (int i = 0; i < 100; ++i) {
            path_ = base / std::to_string(rd());
            // True means the folder was newly made; a name already in use gives false and leads to
            // another random number, so two bundles do not share a folder.
            if (fs::create_directories(path_, ec)) return;
        }
        // An empty path marks the failure; Make checks for it before unpacking.
        path_.clear();
    }
    ~BundleFiles() {
        std::error_code ec;
        // A failed removal is ignored, since a destructor should not throw.
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    // A copy would remove the same folder a second time, while the other object still uses it.
    BundleFiles(const BundleFiles&) = delete;
    BundleFiles& operator=(const BundleFiles&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

namespace {
struct Registry {
    // Weak, so the list does not keep a bundle alive that its holders have dropped.
    std::vector<std::weak_ptr<AssetBundle>> loaded;
    // Unpacked files of bundles unloaded without their assets: kept for those assets.
    std::vector<std::shared_ptr<BundleFiles>> kept;
};

Registry& R() {
    static Registry r;
    return r;
}

std::string Lower(std::string s) {
    // Takes unsigned char because tolower is undefined for negative values, which plain char can
    // give for non-ASCII bytes.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

std::string FileName(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// "Material/UIGray.mat.json" -> "Material/UIGray"; "UIGray.mat" -> "UIGray".
std::string WithoutExtensions(std::string_view path) {
    auto slash = path.rfind('/');
    // Starts behind the last slash, so dots in folder names do not count: "v1.2/Icon.png" gives
    // "v1.2/Icon".
    std::size_t from = slash == std::string_view::npos ? 0 : slash + 1;
    auto dot = path.find('.', from);
    // A leading dot belongs to the name: ".config.json" gives ".config".
    if (dot == from) dot = path.find('.', from + 1);
    return std::string(dot == std::string_view::npos ? path : path.substr(0, dot));
}

// Everything after the first dot, in lower case: "UIGray.MAT.json" gives "mat.json". A file
// starting with a dot has no suffix and so matches no kind.
std::string Suffix(const std::string& file) {
    auto dot = file.find('.');
    return dot == std::string::npos || dot == 0 ? std::string() : Lower(file.substr(dot + 1));
}

// Compares the whole suffix, so "a.mat.json" is a material and not a text, and "a.v2.txt" matches
// nothing. A png counts both as a texture and as a sprite.
bool HasKind(const std::string& entry, AssetKind kind) {
    std::string s = Suffix(FileName(entry));
    switch (kind) {
        case AssetKind::Template: return s == "prefab.json";
        case AssetKind::Material: return s == "mat.json";
        case AssetKind::SpriteAtlas: return s == "atlas.json" || s == "spriteatlas.json";
        case AssetKind::Texture:
        case AssetKind::Sprite: return s == "png";
        case AssetKind::AudioClip: return s == "ogg" || s == "wav" || s == "mp3";
        case AssetKind::TextAsset: return s == "txt" || s == "json" || s == "bytes" || s == "csv";
    }
    return false;
}

// A texture by resource name: this bundle first, then every other loaded one.
std::shared_ptr<Texture> FindTexture(AssetBundle& self, const std::string& name) {
    if (self.Contains(name)) {
        // Contains accepts a match of another kind, so this can still be null; the search then
        // goes on in the other bundles.
        if (auto t = self.LoadAsset<Texture>(name)) return t;
    }
    for (auto& other : AssetBundle::GetAllLoadedAssetBundles()) {
        if (other.get() == &self || !other->Contains(name)) continue;
        if (auto t = other->LoadAsset<Texture>(name)) return t;
    }
    log::Warning("AssetBundle {}: no loaded bundle holds the texture \"{}\"", self.name(), name);
    return nullptr;
}
} // namespace

AssetBundle::AssetBundle(Key) {}
AssetBundle::~AssetBundle() = default;

// Returns null on failure and puts the reason into `error` when one is given; on success `error`
// is not touched.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const fs::path& file, std::string* error) {
    std::string why;
    auto archive = BundleArchive::Open(file, why);
    if (!archive) {
        log::Warning("AssetBundle: {} cannot be opened as a bundle: {}", file.string(), why);
        if (error) *error = why;
        return nullptr;
    }
    auto bundle = std::make_shared<AssetBundle>(Key{});
    bundle->name_ = file.filename().string();
    for (auto& entry : archive->EntryNames()) {
        // Entries are unpacked below the bundle's own folder: refuse any that could leave it.
        if (!ResourceName::IsSafe(entry)) {
            log::Error("AssetBundle {}: refused the entry \"{}\" (absolute, or leaving the bundle)", bundle->name_, entry);
            // Leaves out this entry alone; the rest of the bundle stays usable.
            continue;
        }
        bundle->names_.push_back(entry);
    }
    bundle->archive_ = std::move(archive);
    auto& loaded = R().loaded;
    // Drops the entries of destroyed bundles, so the list does not grow with each load.
    std::erase_if(loaded, [](const std::weak_ptr<AssetBundle>& w) { return w.expired(); });
    loaded.push_back(bundle);
    return bundle;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoadedAssetBundles() {
    std::vector<std::shared_ptr<AssetBundle>> out;
    for (auto& w : R().loaded) {
        // Holding strong references in the result keeps the bundles alive while a caller walks
        // through them.
        if (auto b = w.lock(); b && b->isLoaded()) out.push_back(std::move(b));
    }
    return out;
}

// Returns an index into names_, or -1. A full match, extensions included, returns at once; the
// first match without extensions is remembered and used if no full one follows. "UIGray" finds
// "Material/UIGray.mat.json" by its file name, while "Material/UIGray" is compared with the whole
// path. Case matters in names, though not in suffixes.
int AssetBundle::Find(std::string_view assetName, AssetKind kind) const {
    if (assetName.empty()) return -1;
    std::string stem = WithoutExtensions(assetName);
    bool hasFolder = assetName.find('/') != std::string_view::npos;
    int byStem = -1;
    for (std::size_t i = 0; i < names_.size(); ++i) {
        const std::string& e = names_[i];
        // Tells apart entries that share a name, such as "Icon.png" and "Icon.mat.json".
        if (!HasKind(e, kind)) continue;
        if (e == assetName) return static_cast<int>(i);
        std::string candidate = hasFolder ? e : FileName(e);
        if (candidate == assetName) return static_cast<int>(i);
        if (byStem < 0 && WithoutExtensions(candidate) == stem) byStem = static_cast<int>(i);
    }
    return byStem;
}

bool AssetBundle::Contains(std::string_view assetName) const {
    // Sprite needs no search of its own, as it matches the same files as Texture.
    for (AssetKind k : {AssetKind::Template, AssetKind::Material, AssetKind::SpriteAtlas, AssetKind::Texture,
                        AssetKind::AudioClip, AssetKind::TextAsset}) {
        if (Find(assetName, k) >= 0) return true;
    }
    return false;
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(std::string_view assetName, AssetKind kind) {
    if (!archive_) {
        log::Warning("AssetBundle {}: \"{}\" requested after the bundle was unloaded", name_, assetName);
        return nullptr;
    }
    int entry = Find(assetName, kind);
    if (entry < 0) return nullptr;
    for (auto& [key, asset] : loaded_) {
        // Keyed by entry and kind: different spellings of a name share one asset, and a png can be
        // cached as texture and sprite side by side. The indices hold because names_ is filled
        // once, at opening.
        if (key.first == entry && key.second == kind) return asset;
    }
    // Making a sprite loads its texture and so adds to loaded_; that is why no iterator or
    // reference into the list is kept across this call.
    auto made = Make(entry, kind);
    // Failures are not cached, so the next request tries again.
    if (made) loaded_.push_back({{entry, kind}, made});
    return made;
}

std::vector<std::shared_ptr<Asset>> AssetBundle::LoadAllAssets(AssetKind kind) {
    std::vector<std::shared_ptr<Asset>> out;
    if (!archive_) return out;
    for (auto& e : std::vector<std::string>(names_)) {
        if (!HasKind(e, kind)) continue;
        // Entries that fail to load are skipped, so the result can be shorter than the number of
        // matching entries.
        if (auto a = LoadAsset(e, kind)) out.push_back(std::move(a));
    }
    return out;
}

std::string AssetBundle::ReadText(std::string_view entry) const {
    if (!archive_) return {};
    // An unloaded bundle, an unreadable entry and an empty text all give the same empty string.
    return archive_->Read(std::string(entry)).value_or(std::string());
}

std::shared_ptr<Asset> AssetBundle::Make(int entry, AssetKind kind) {
    const std::string& path = names_[static_cast<std::size_t>(entry)];
    std::string name = WithoutExtensions(FileName(path));
    std::string source = name_ + ":" + path;
    if (kind == AssetKind::Sprite) {
        // Goes through the cache, so the sprite shares its texture with whoever asks for the png
        // as a texture. The sprite covers the full image.
        auto tex = LoadAsset<Texture>(path);
        if (!tex) return nullptr;
        auto sprite = std::make_shared<Sprite>(name);
        sprite->texture = tex;
        sprite->rect = Vector4(0.f, 0.f, static_cast<float>(tex->width()), static_cast<float>(tex->height()));
        return sprite;
    }
    auto bytes = archive_->Read(path);
    if (!bytes) {
        log::Error("AssetBundle {}: the entry {} cannot be read", name_, path);
        return nullptr;
    }
    auto json = [&]() {
        // Parsing with exceptions off returns a discarded value for bad input, which the callers
        // test before using it.
        nlohmann::json doc = nlohmann::json::parse(*bytes, nullptr, false);
        if (doc.is_discarded()) log::Error("AssetBundle: {} is not valid JSON", source);
        return doc;
    };
    auto textureLoader = [this](const std::string& texture) { return FindTexture(*this, texture); };
    switch (kind) {
        case AssetKind::Template: {
            auto doc = json();
            if (doc.is_discarded()) return nullptr;
            auto root = TemplateLoader::Parse(doc, source);
            return root ? std::make_shared<Prefab>(name, std::move(root)) : nullptr;
        }
        case AssetKind::Material: {
            auto doc = json();
            return doc.is_discarded() ? nullptr : Material::Parse(doc, name, source, textureLoader);
        }
        case AssetKind::SpriteAtlas: {
            auto doc = json();
            return doc.is_discarded() ? nullptr : SpriteAtlas::Parse(doc, name, source, textureLoader);
        }
        case AssetKind::TextAsset: return std::make_shared<TextAsset>(name, std::move(*bytes));
        case AssetKind::Texture:
        case AssetKind::AudioClip: {
            // Made for the first texture or sound, so bundles without them create no folder.
            if (!files_) files_ = std::make_shared<BundleFiles>();
            if (files_->path().empty()) {
                log::Error("AssetBundle {}: no temporary folder to unpack {} into", name_, path);
                return nullptr;
            }
            // Keeps the entry's own folders, so equal file names from different folders do not
            // overwrite each other.
            fs::path target = files_->path() / fs::path(path);
            std::error_code ec;
            fs::create_directories(target.parent_path(), ec);
            {
                // The inner block closes the stream, and so flushes the data, before the file is
                // loaded below.
                std::ofstream out(target, std::ios::binary | std::ios::trunc);
                out.write(bytes->data(), static_cast<std::streamsize>(bytes->size()));
                if (!out) {
                    log::Error("AssetBundle {}: {} cannot be unpacked to {}", name_, path, target.string());
                    return nullptr;
                }
            }
            if (kind == AssetKind::AudioClip) return std::make_shared<AudioClip>(name, target);
            return Texture::FromPng(target, name);
        }
        // Already handled before the switch; listed so that each kind has a case.
        case AssetKind::Sprite: break;
    }
    return nullptr;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    archive_.reset();
    // Releases the bundle's references alone; assets held elsewhere live on.
    loaded_.clear();
    // Such assets may still need their unpacked files, so the folder is kept until the registry
    // goes at exit. Otherwise it is removed with the last reference to it.
    if (files_ && !unloadAllLoadedObjects) R().kept.push_back(files_);
    files_.reset();
}

void AssetBundle::UnloadAllAssetBundles(bool unloadAllLoadedObjects) {
    // Walks a separate list of strong references, so no bundle disappears in mid-loop.
    for (auto& b : GetAllLoadedAssetBundles()) b->Unload(unloadAllLoadedObjects);
    R().loaded.clear();
}

} // namespace engine
