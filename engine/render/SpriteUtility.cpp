/*
 * Converts a sprite's pixel rectangle, optionally shrunk by its borders, into texture fractions.
 * Both public calls share one calculation; the outer one passes zero borders.
 */
#include "engine/render/SpriteUtility.h"

#include <algorithm>

namespace engine {
namespace {

// The texture's size, or the sprite's own size (never zero) without a texture.
Vector2 TextureSize(const Sprite& sprite, Vector2& origin) {
    // A texture with an empty side counts as none, which keeps zero out of the later division.
    if (sprite.texture && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
        origin = Vector2(0.f);
        return Vector2(static_cast<float>(sprite.texture->width()), static_cast<float>(sprite.texture->height()));
    }
    // Subtracting the sprite's own corner makes its outer rectangle run from 0 to 1.
    origin = Vector2(sprite.rect.x, sprite.rect.y);
    return Vector2(std::max(sprite.rect.z, 1e-6f), std::max(sprite.rect.w, 1e-6f));
}

// In a 128 by 64 texture, a rectangle at (64, 0) sized 32 by 32 gives (0.5, 0, 0.75, 0.5); a left
// border of 8 moves the first value to 72 / 128 = 0.5625.
Vector4 Normalized(const Sprite& sprite, float left, float bottom, float right, float top) {
    Vector2 origin;
    const Vector2 size = TextureSize(sprite, origin);
    const float x0 = sprite.rect.x + left - origin.x;
    const float y0 = sprite.rect.y + bottom - origin.y;
    const float x1 = sprite.rect.x + sprite.rect.z - right - origin.x;
    const float y1 = sprite.rect.y + sprite.rect.w - top - origin.y;
    return Vector4(x0 / size.x, y0 / size.y, x1 / size.x, y1 / size.y);
}

} // namespace

Vector4 SpriteUtility::GetOuterUV(const Sprite& sprite) { return Normalized(sprite, 0.f, 0.f, 0.f, 0.f); }

Vector4 SpriteUtility::GetInnerUV(const Sprite& sprite) {
    return Normalized(sprite, sprite.border.x, sprite.border.y, sprite.border.z, sprite.border.w);
}

} // namespace engine
