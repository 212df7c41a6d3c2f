#pragma once
#include <memory>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

namespace engine {

// How a placeholder (a sprite without a texture, or no sprite) is drawn.
enum class SpriteShape { Square, Disc };
// Simple: the sprite covers its own size (pixels over pixels per unit); Sliced: it is
// stretched over `size`.
enum class SpriteDrawMode { Simple, Sliced };

// A flat image at its object's place. In the world view it lies on the ground plane
// (x, z) and covers `worldSize()` there, or, when `upright`, it stands on its place
// facing the camera, `worldSize()` wide and high, like a cut-out figure; without
// texture art it is drawn as a plain shape in its colour with an optional short
// label (a picture shows no label).
class SpriteRenderer : public ComponentOf<SpriteRenderer, Renderer> {
public:
    void Load(const nlohmann::json& properties) override;

    std::shared_ptr<Sprite> sprite;
    Vector4 color{1.f};
    bool flipX = false;
    bool flipY = false;
    // Size in world units when there is no sprite (or the sprite is drawn tiled/sliced).
    Vector2 size{1.f, 1.f};
    SpriteShape shape = SpriteShape::Square;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    std::string label;
    // Stands up facing the camera (a figure on the field) instead of lying on the ground.
    bool upright = false;

    // Width (along x) and depth (along z) on the ground plane, or width and height when
    // upright: the sprite's own x and y with the object's scale.
    Vector2 worldSize() const;
    Bounds bounds() const override;
};

} // namespace engine
