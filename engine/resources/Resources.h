#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/Asset.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Material.h"
#include "engine/resources/Prefab.h"
#include "engine/resources/ResourceRequest.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/SpriteAtlas.h"
#include "engine/resources/TextAsset.h"
#include "engine/resources/Texture.h"

namespace engine {

template <typename T>
struct AssetKindOf;
template <> struct AssetKindOf<GameObject> { static constexpr AssetKind value = AssetKind::Template; };
template <> struct AssetKindOf<Material> { static constexpr AssetKind value = AssetKind::Material; };
template <> struct AssetKindOf<SpriteAtlas> { static constexpr AssetKind value = AssetKind::SpriteAtlas; };
template <> struct AssetKindOf<Texture> { static constexpr AssetKind value = AssetKind::Texture; };
template <> struct AssetKindOf<Sprite> { static constexpr AssetKind value = AssetKind::Sprite; };
template <> struct AssetKindOf<AudioClip> { static constexpr AssetKind value = AssetKind::AudioClip; };
template <> struct AssetKindOf<TextAsset> { static constexpr AssetKind value = AssetKind::TextAsset; };

// A loaded asset as T: templates come out as their root object (the pointer keeps the
// template alive); any other mismatch gives null.
template <typename T>
std::shared_ptr<T> AssetAs(const std::shared_ptr<Asset>& asset) {
    if constexpr (std::is_same_v<T, GameObject>) {
        auto prefab = std::dynamic_pointer_cast<Prefab>(asset);
        return prefab ? std::shared_ptr<GameObject>(prefab, &prefab->root()) : nullptr;
    } else {
        return std::dynamic_pointer_cast<T>(asset);
    }
}

// The built-in resource store: every file under the resource root (content/Resources),
// found by its resource name: the path below the root without extensions
// ("UnitPrefab/Tower/T1" for UnitPrefab/Tower/T1.prefab.json). The kind comes from the
// extension: .prefab.json templates, .mat.json materials, .atlas.json / .spriteatlas.json
// sprite atlases, .png textures (and sprites), .ogg / .wav / .mp3 audio clips, .txt /
// .json / .bytes / .csv texts. A name that could leave the root is refused with a log line.
// Overlay folders are searched first, in the order they were added.
class Resources {
public:
    // Scans the root, makes it the source of scene templates ("Scenes/NAME") and reads
    // the layer names of "Layers.json" there when present.
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // Adds a folder whose files are found before the root's of the same name and kind
    // (the build's sprite atlases over the content's sprite tables); SetRoot drops the
    // overlays. False, with a log line, when the folder does not exist.
    static bool AddOverlay(const std::filesystem::path& folder);

    template <typename T>
    static std::shared_ptr<T> Load(std::string_view name) {
        return AssetAs<T>(LoadAsset(name, AssetKindOf<T>::value));
    }
    // Every asset of kind T in the folder and its sub-folders, in name order.
    template <typename T>
    static std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) {
        std::vector<std::shared_ptr<T>> out;
        for (auto& a : LoadAllAssets(folder, AssetKindOf<T>::value)) {
            if (auto t = AssetAs<T>(a)) out.push_back(std::move(t));
        }
        return out;
    }
    // Completes on a later frame.
    template <typename T>
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view name) {
        return LoadAssetAsync(name, AssetKindOf<T>::value);
    }

    // "Atlas/UIAtlas:icon_Gold" (a sprite of an atlas) or "Textures/Dot" (a whole image);
    // null when there is none.
    static std::shared_ptr<Sprite> LoadSprite(std::string_view name);

    static std::shared_ptr<Asset> LoadAsset(std::string_view name, AssetKind kind);
    static std::vector<std::shared_ptr<Asset>> LoadAllAssets(std::string_view folder, AssetKind kind);
    static std::shared_ptr<ResourceRequest> LoadAssetAsync(std::string_view name, AssetKind kind);
    // True when the store has a file of that name and kind.
    static bool Exists(std::string_view name, AssetKind kind);

    // Drops every loaded asset that nobody else holds.
    static void UnloadUnusedAssets();
    static std::size_t LoadedCount();
    // Forgets the root, the loaded assets and the pending requests.
    static void Reset();
};

} // namespace engine
