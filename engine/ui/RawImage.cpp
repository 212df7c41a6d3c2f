/*
 * Draws one texture as a quad of two triangles filling the element's rectangle. Drawing goes by
 * the texture's name, so each way of setting the texture updates the name with it. The two setters
 * also mark the vertices dirty.
 */
#include "engine/ui/RawImage.h"

#include <nlohmann/json.hpp>

#include "engine/resources/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

void RawImage::Load(const nlohmann::json& p) {
    Graphic::Load(p);
    if (auto it = p.find("texture"); it != p.end() && it->is_string()) {
        texture_ = uijson::LoadTexture(it->get<std::string>());
        // A failed load clears the name too, so the previous texture is not drawn.
        textureName_ = texture_ ? it->get<std::string>() : std::string();
    }
    if (auto it = p.find("uvRect"); it != p.end()) {
        Vector4 v = json::ToVector4(*it);
        uvRect = {v.x, v.y, v.z, v.w};
    }
}

void RawImage::SetTexture(std::shared_ptr<Texture> t) {
    texture_ = std::move(t);
    // Reads texture_, since t has been moved from.
    textureName_ = texture_ ? (texture_->resourceName().empty() ? texture_->name() : texture_->resourceName()) : "";
    SetVerticesDirty();
}

void RawImage::SetTextureName(std::string name) {
    // Only the name remains, so texture() returns null after this.
    texture_.reset();
    textureName_ = std::move(name);
    SetVerticesDirty();
}

void RawImage::OnPopulateMesh(VertexHelper& vh) {
    Rect r = rectTransform()->rect();
    Color32 c = Color32::From(color());
    Vector2 lo = uvRect.min(), hi = uvRect.max();
    vh.AddVert({r.x, r.y, 0.f}, c, {lo.x, lo.y});
    vh.AddVert({r.x, r.y + r.height, 0.f}, c, {lo.x, hi.y});
    vh.AddVert({r.x + r.width, r.y + r.height, 0.f}, c, {hi.x, hi.y});
    vh.AddVert({r.x + r.width, r.y, 0.f}, c, {hi.x, lo.y});
    // The indices expect these four vertices to be the first in vh.
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void RawImage::Draw(UiPaint& paint) { DrawMesh(paint, mesh(), textureName_, paint.alpha); }

} // namespace engine
