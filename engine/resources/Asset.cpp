/*
 * Gives the readable word for an asset kind.
 */
#include "engine/resources/Asset.h"

namespace engine {

const char* AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Template: return "template";
        case AssetKind::Material: return "material";
        case AssetKind::SpriteAtlas: return "sprite atlas";
        case AssetKind::Texture: return "texture";
        case AssetKind::Sprite: return "sprite";
        case AssetKind::AudioClip: return "audio clip";
        case AssetKind::TextAsset: return "text";
    }
    // Reached just by a value outside the enumeration; with no default case above, compilers can
    // warn about a kind left out.
    return "asset";
}

} // namespace engine
