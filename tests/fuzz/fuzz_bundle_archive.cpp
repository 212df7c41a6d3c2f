// A bundle archive as a download brings it: the bytes are the ".ab" file. It is
// opened, every entry is read, every kind of asset is made from it and its manifest
// entry (if any) is read; then the bundle is unloaded with its unpacked files.
#include <string>

#include "engine/resources/AssetBundle.h"
#include "engine/resources/AssetBundleManifest.h"
#include "fuzz/FuzzSupport.h"

using engine::AssetBundle;
using engine::AssetKind;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    const auto file = fuzz::Scratch() / "fuzz.ab";
    fuzz::WriteFile(file, fuzz::Text(data, size));
    std::string error;
    auto bundle = AssetBundle::LoadFromFile(file, &error);
    if (!bundle) {
        fuzz::Check(!error.empty(), "bundle: refused without a reason");
        return 0;
    }
    for (const std::string& entry : bundle->GetAllAssetNames()) (void)bundle->ReadText(entry);
    for (AssetKind kind : {AssetKind::Template, AssetKind::Material, AssetKind::SpriteAtlas, AssetKind::Texture,
                           AssetKind::Sprite, AssetKind::AudioClip, AssetKind::TextAsset})
        (void)bundle->LoadAllAssets(kind);
    (void)engine::AssetBundleManifest::FromBundle(*bundle);
    bundle->Unload(true);
    return 0;
}
