#pragma once
#include <memory>

#include "engine/resources/Asset.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Math.h"

namespace engine {

// A rectangle of a texture with a pivot. A placeholder sprite has no texture and
// is drawn as a plain shape in its colour.
class Sprite final : public Asset {
public:
    explicit Sprite(std::string name) : Asset(std::move(name)) {}
    AssetKind kind() const override { return AssetKind::Sprite; }

    std::shared_ptr<Texture> texture;
    // x, y, width, height in pixels.
    Vector4 rect{0.f, 0.f, 1.f, 1.f};
    // 0..1 within the rectangle.
    Vector2 pivot{0.5f, 0.5f};
    // Nine-slice borders: left, bottom, right, top in pixels.
    Vector4 border{0.f};
    float pixelsPerUnit = 100.f;
    Vector4 color{1.f};
    // The atlas the sprite was packed into, or empty.
    std::string atlasTag;

    float width() const { return rect.z; }
    float height() const { return rect.w; }
};

} // namespace engine
