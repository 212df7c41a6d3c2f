#pragma once
#include "engine/resources/Sprite.h"
#include "engine/scene/Math.h"

namespace engine {

// Where a sprite lies in its texture, as (min x, min y, max x, max y) in 0..1 of the
// texture. A sprite without a texture counts as the whole of its own rectangle.
struct SpriteUtility {
    // The sprite's full rectangle.
    static Vector4 GetOuterUV(const Sprite& sprite);
    // The rectangle inside the sprite's borders.
    static Vector4 GetInnerUV(const Sprite& sprite);
};

} // namespace engine
