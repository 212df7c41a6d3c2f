/*
 * Builds a graphic's mesh on demand and hands it to the painter. Setters only raise the dirty flag
 * and queue the graphic; mesh() rebuilds when the flag is set, first with OnPopulateMesh and then
 * with the active mesh effects. Drawing transforms the cached vertices each time, so moving the
 * object, tinting it or fading its group needs no rebuild.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/resources/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"
#include "engine/ui/UiSystem.h"

namespace engine {

glm::vec2 UiPaint::ToPixels(const Vector3& world) const {
    Vector2 s = canvas ? canvas->WorldToScreen(world) : Vector2(world);
    // Flips y from upwards to downwards: at a screen height of 600, y 100 becomes 500.
    return {s.x, screenHeight - s.y};
}

Graphic::Graphic(const Graphic& other)
    : UIBehaviour(other),
      color_(other.color_),
      tint_(other.tint_),
      raycastTarget_(other.raycastTarget_),
      material_(other.material_) {}

void Graphic::Load(const nlohmann::json& p) {
    color_ = json::Get(p, "color", color_, json::ToColor);
    raycastTarget_ = p.value("raycastTarget", raycastTarget_);
    if (auto it = p.find("material"); it != p.end() && it->is_string()) material_ = uijson::LoadMaterial(it->get<std::string>());
    dirty_ = true;
}

void Graphic::SetColor(const Vector4& c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float a) {
    Vector4 c = color_;
    c.a = a;
    SetColor(c);
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    SetVerticesDirty();
}

// The flag also limits queueing: further changes before the next rebuild return at once.
void Graphic::SetVerticesDirty() {
    if (dirty_) return;
    dirty_ = true;
    if (!gameObject().IsTemplate()) UiSystem::Instance().QueueGraphic(this);
}

void Graphic::SetLayoutDirty() {
    if (gameObject().IsTemplate()) return;
    if (auto* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rt);
}

void Graphic::OnRectTransformDimensionsChange() {
    SetVerticesDirty();
    // Size changes made by a running layout pass must not ask for yet another layout.
    if (!UiSystem::Instance().IsRebuildingLayout()) SetLayoutDirty();
}

void Graphic::SetAllDirty() {
    // Lowered first, because SetVerticesDirty would otherwise return early and not queue a graphic
    // that is already dirty.
    dirty_ = false;
    SetVerticesDirty();
    SetLayoutDirty();
}

const VertexHelper& Graphic::mesh() {
    if (dirty_) Rebuild();
    return mesh_;
}

void Graphic::Rebuild() {
    dirty_ = false;
    mesh_.Clear();
    if (!rectTransform()) return;
    OnPopulateMesh(mesh_);
    // Each effect works on the output of the one before, so component order matters.
    for (auto* effect : gameObject().GetComponents<BaseMeshEffect>()) {
        if (effect->isActiveAndEnabled()) effect->ModifyMesh(mesh_);
    }
}

// Corners run from the lower left through upper left and upper right to lower right; the two
// triangles share the diagonal 0 to 2.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = rectTransform()->rect();
    Color32 c = Color32::From(color_);
    vh.AddVert({r.x, r.y, 0.f}, c, {0.f, 0.f});
    vh.AddVert({r.x, r.y + r.height, 0.f}, c, {0.f, 1.f});
    vh.AddVert({r.x + r.width, r.y + r.height, 0.f}, c, {1.f, 1.f});
    vh.AddVert({r.x + r.width, r.y, 0.f}, c, {1.f, 0.f});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

Vector4 Graphic::DrawColor(float groupAlpha) const {
    Vector4 c = color_ * tint_;
    c.a *= groupAlpha;
    return c;
}

bool Graphic::GrayMaterial() const {
    if (!material_) return false;
    std::string s = material_->shaderName() + " " + material_->name();
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s.find("gray") != std::string::npos || s.find("grey") != std::string::npos;
}

void Graphic::DrawMesh(UiPaint& paint, const VertexHelper& vh, const std::string& texture, float groupAlpha) {
    if (vh.currentIndexCount() == 0) return;
    Matrix4x4 m = transform().localToWorldMatrix();
    // Leaves color_ out, since OnPopulateMesh already wrote it into the vertices.
    Vector4 mul = tint_;
    mul.a *= groupAlpha;
    bool gray = GrayMaterial();
    std::vector<PaintVertex> verts;
    verts.reserve(vh.vertices().size());
    for (const auto& v : vh.vertices()) {
        Vector4 w = m * Vector4(v.position, 1.f);
        Vector4 c = v.color.ToVector() * mul;
        if (gray) {
            // The weights add up to 1, so white stays white, while pure red becomes 0.299 in all
            // three channels. Alpha is kept.
            float l = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
            c = {l, l, l, c.a};
        }
        verts.push_back({paint.ToPixels(Vector3(w)), c, {v.uv0.x, 1.f - v.uv0.y}});
    }
    paint.painter.DrawGeometry(verts, vh.indices(), texture);
}

void Graphic::Draw(UiPaint& paint) { DrawMesh(paint, mesh(), std::string(), paint.alpha); }

// Accepts every point; RaycastAll has checked the rectangle before it asks.
bool Graphic::Raycast(Vector2) { return true; }

} // namespace engine
