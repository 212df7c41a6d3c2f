/*
 * Loads a sprite renderer's settings on top of the base renderer's, and works out how much ground
 * it covers. The bounds build on the world size, which depends on the sprite, the draw mode and
 * the object's scale.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/JsonValues.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Load(const nlohmann::json& p) {
    // Materials and sorting come from the base; without this call those keys would be ignored.
    Renderer::Load(p);
    color = json::Get(p, "color", color, json::ToColor);
    flipX = json::Get(p, "flipX", flipX);
    flipY = json::Get(p, "flipY", flipY);
    size = json::Get(p, "size", size, json::ToVector2);
    label = json::Get(p, "label", label);
    upright = json::Get(p, "upright", upright);
    if (auto it = p.find("shape"); it != p.end()) {
        std::string s = it->get<std::string>();
        if (s == "Disc" || s == "Circle") {
            shape = SpriteShape::Disc;
        } else if (s == "Square" || s == "Rect") {
            shape = SpriteShape::Square;
        } else {
            log::Warning("sprite renderer: unknown shape \"{}\", drawn as a square", s);
        }
    }
    if (auto it = p.find("drawMode"); it != p.end() && it->is_string()) {
        std::string s = it->get<std::string>();
        // Tiled shares the Sliced mode: both cover `size`.
        if (s == "Sliced" || s == "Tiled") {
            drawMode = SpriteDrawMode::Sliced;
        } else if (s == "Simple") {
            drawMode = SpriteDrawMode::Simple;
        } else {
            log::Warning("sprite renderer: unknown draw mode \"{}\", drawn as Simple", s);
        }
    }
    if (auto it = p.find("sprite"); it != p.end() && it->is_string()) {
        std::string name = it->get<std::string>();
        sprite = Resources::LoadSprite(name);
        // A name that is not found leaves the sprite null, and worldSize() then falls back to
        // `size`.
        if (!sprite) log::Warning("sprite renderer: no sprite \"{}\"", name);
    }
}

Vector2 SpriteRenderer::worldSize() const {
    Vector2 base = size;
    if (sprite && drawMode == SpriteDrawMode::Simple && sprite->pixelsPerUnit > 0.f)
        base = Vector2(sprite->width(), sprite->height()) / sprite->pixelsPerUnit;
    Vector3 s = transform().lossyScale();
    // A negative scale mirrors but must not give a negative size: 2 by 1 at scale (-2, 3) covers 4
    // by 3.
    return Vector2(base.x * std::abs(s.x), base.y * std::abs(s.y));
}

Bounds SpriteRenderer::bounds() const {
    Vector2 ws = worldSize();
    // The sprite's own y runs along world z, so the box has no height.
    return Bounds(transform().position(), Vector3(ws.x, 0.f, ws.y));
}

} // namespace engine
