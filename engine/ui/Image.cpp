/*
 * Turns a sprite into a mesh of quads or a triangle fan, according to the image type and fill
 * settings. Setters only store a value and mark the graphic dirty; the vertices are made in
 * OnPopulateMesh when the mesh is next rebuilt. The shape builders append to the helper they are
 * given and share the sprite's texture area from SpriteUv. Drawing uses that stored mesh, except
 * for a panel with a hole, whose mesh is made anew from the material's values in each draw.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/Material.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiJson.h"

namespace engine {

void Image::Load(const nlohmann::json& p) {
    Graphic::Load(p);
    static const std::string_view types[] = {"Simple", "Sliced", "Tiled", "Filled"};
    static const std::string_view methods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    if (auto it = p.find("sprite"); it != p.end() && it->is_string()) sprite_ = uijson::LoadSprite(it->get<std::string>());
    type_ = uijson::Enum(p, "imageType", type_, types);
    fillMethod_ = uijson::Enum(p, "fillMethod", fillMethod_, methods);
    fillAmount_ = std::clamp(p.value("fillAmount", fillAmount_), 0.f, 1.f);
    fillOrigin_ = p.value("fillOrigin", fillOrigin_);
    fillClockwise_ = p.value("fillClockwise", fillClockwise_);
    preserveAspect_ = p.value("preserveAspect", preserveAspect_);
    fillCenter = p.value("fillCenter", fillCenter);
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
    if (sprite == sprite_) return;
    sprite_ = std::move(sprite);
    // More than the vertices: the preferred size comes from the sprite, so a layout may have to
    // change as well.
    SetAllDirty();
}
void Image::SetType(Type t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillAmount(float v) {
    // Clamped before the comparison, so setting 1.5 on a full image changes nothing and causes no
    // rebuild.
    v = std::clamp(v, 0.f, 1.f);
    if (v == fillAmount_) return;
    fillAmount_ = v;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int origin) {
    // Kept as given, since its meaning depends on the fill method: the linear fills only tell 1
    // from the rest, the radial ones reduce it to 0..3.
    fillOrigin_ = origin;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool v) {
    fillClockwise_ = v;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool v) {
    preserveAspect_ = v;
    SetVerticesDirty();
}

void Image::SetNativeSize() {
    if (!sprite_ || !rectTransform()) return;
    auto* rt = rectTransform();
    // With both anchors on one point the size delta is the full size, so the sprite's size can be
    // assigned directly.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({sprite_->width(), sprite_->height()});
    SetAllDirty();
}

std::string Image::textureName() const {
    if (!sprite_ || !sprite_->texture) return {};
    const auto& t = *sprite_->texture;
    // The resource name goes first and the texture's own name is the fallback; an empty result
    // means plain colour to DrawMesh.
    return t.resourceName().empty() ? t.name() : t.resourceName();
}

float Image::preferredWidth() const { return sprite_ ? sprite_->width() : 0.f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->height() : 0.f; }

Vector4 Image::SpriteUv() const {
    // Without a usable texture size the whole 0..1 area is returned, which also avoids a division
    // by zero.
    if (!sprite_ || !sprite_->texture || sprite_->texture->width() <= 0 || sprite_->texture->height() <= 0)
        return {0.f, 0.f, 1.f, 1.f};
    float w = static_cast<float>(sprite_->texture->width());
    float h = static_cast<float>(sprite_->texture->height());
    const Vector4& r = sprite_->rect;
    // From x, y, width, height in texels to left, bottom, right, top in 0..1: the rect (50, 0,
    // 100, 50) in a 200 x 100 texture gives (0.25, 0, 0.75, 0.5).
    return {r.x / w, r.y / h, (r.x + r.z) / w, (r.y + r.w) / h};
}

Vector4 Image::BaseColor() const {
    Vector4 c = color();
    if (sprite_ && !sprite_->texture) c *= sprite_->color;  // a placeholder shows its own colour
    return c;
}

Rect Image::DrawingRect() const {
    Rect r = rectTransform()->rect();
    if (!preserveAspect_ || !sprite_ || sprite_->height() <= 0.f || r.height <= 0.f) return r;
    float spriteRatio = sprite_->width() / sprite_->height();
    float rectRatio = r.width / r.height;
    Vector2 pivot = rectTransform()->pivot();
    // Only the side that is too long shrinks, and the pivot splits the space left over: a 2:1
    // sprite in a 100 x 100 rectangle becomes 50 high, and a pivot of 0.5 moves it up by 25.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Color32 c = Color32::From(BaseColor());
    Vector4 uv = SpriteUv();
    switch (type_) {
        case Type::Sliced:
            // Without borders there is nothing to keep unstretched, so one quad is enough. This
            // type takes the full rectangle; preserveAspect does not affect it.
            if (sprite_ && sprite_->border != Vector4(0.f)) {
                Sliced(vh, rectTransform()->rect(), c);
                return;
            }
            Simple(vh, rectTransform()->rect(), uv, c);
            return;
        case Type::Tiled: Simple(vh, rectTransform()->rect(), uv, c); return;
        case Type::Filled:
            // An empty fill leaves the mesh without vertices, a case HoledMesh has to check for.
            if (fillAmount_ <= 0.f) return;
            if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical)
                FilledLinear(vh, DrawingRect(), uv, c);
            else
                FilledRadial(vh, DrawingRect(), uv, c);
            return;
        case Type::Simple: Simple(vh, DrawingRect(), uv, c); return;
    }
}

void Image::Simple(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const {
    // Indices count from the vertices already in the helper, so a shape can be appended to others.
    // The corners go bottom left, top left, top right, bottom right.
    int s = vh.currentVertCount();
    vh.AddVert({r.x, r.y, 0.f}, c, {uv.x, uv.y});
    vh.AddVert({r.x, r.y + r.height, 0.f}, c, {uv.x, uv.w});
    vh.AddVert({r.x + r.width, r.y + r.height, 0.f}, c, {uv.z, uv.w});
    vh.AddVert({r.x + r.width, r.y, 0.f}, c, {uv.z, uv.y});
    vh.AddTriangle(s, s + 1, s + 2);
    vh.AddTriangle(s + 2, s + 3, s);
}

void Image::Sliced(VertexHelper& vh, const Rect& r, Color32 c) const {
    Vector4 uv = SpriteUv();
    Vector4 b = sprite_->border;  // left, bottom, right, top
    // Without a texture the sprite's own size is the divisor that turns border widths into texture
    // fractions.
    float tw = sprite_->texture ? static_cast<float>(sprite_->texture->width()) : sprite_->width();
    float th = sprite_->texture ? static_cast<float>(sprite_->texture->height()) : sprite_->height();
    // Borders shrink together when the rectangle is smaller than they are.
    float sx = b.x + b.z > r.width && b.x + b.z > 0.f ? r.width / (b.x + b.z) : 1.f;
    float sy = b.y + b.w > r.height && b.y + b.w > 0.f ? r.height / (b.y + b.w) : 1.f;
    // Four cut lines on each axis make nine cells. Borders of 30 and 30 in a width of 40 are
    // scaled by 2/3 to 20 each, which leaves the middle column with no width instead of letting
    // the borders cross.
    float xs[4] = {r.x, r.x + b.x * sx, r.x + r.width - b.z * sx, r.x + r.width};
    float ys[4] = {r.y, r.y + b.y * sy, r.y + r.height - b.w * sy, r.y + r.height};
    // The texture cuts are not scaled with the borders, so a shrunken border still shows its whole
    // part of the sprite.
    float us[4] = {uv.x, uv.x + b.x / tw, uv.z - b.z / tw, uv.z};
    float vs[4] = {uv.y, uv.y + b.y / th, uv.w - b.w / th, uv.w};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            // Cells do not share vertices, so leaving out the centre cell does not disturb the
            // indices of the others.
            int s = vh.currentVertCount();
            vh.AddVert({xs[i], ys[j], 0.f}, c, {us[i], vs[j]});
            vh.AddVert({xs[i], ys[j + 1], 0.f}, c, {us[i], vs[j + 1]});
            vh.AddVert({xs[i + 1], ys[j + 1], 0.f}, c, {us[i + 1], vs[j + 1]});
            vh.AddVert({xs[i + 1], ys[j], 0.f}, c, {us[i + 1], vs[j]});
            vh.AddTriangle(s, s + 1, s + 2);
            vh.AddTriangle(s + 2, s + 3, s);
        }
    }
}

void Image::FilledLinear(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const {
    // Rectangle and texture area are cut by the same fraction, so the picture is uncovered, not
    // squeezed. With width 200, fill 0.25 and origin 1, the part starts 150 in and is 50 wide, and
    // a 0..1 texture range begins at 0.75.
    Rect part = r;
    Vector4 u = uv;
    float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
        float w = r.width * f, du = (uv.z - uv.x) * f;
        if (fillOrigin_ == 1) {
            part.x = r.x + r.width - w;
            u.x = uv.z - du;
        } else {
            u.z = uv.x + du;
        }
        part.width = w;
    } else {
        float h = r.height * f, dv = (uv.w - uv.y) * f;
        if (fillOrigin_ == 1) {
            part.y = r.y + r.height - h;
            u.y = uv.w - dv;
        } else {
            u.w = uv.y + dv;
        }
        part.height = h;
    }
    Simple(vh, part, u, c);
}

void Image::FilledRadial(VertexHelper& vh, const Rect& r, const Vector4& uv, Color32 c) const {
    // Work in the unit square, then map to the rectangle and the sprite's texture area.
    Vector2 centre;
    float start = 0.f, range = 360.f;
    // Brings any origin, negative ones too, into the tables' range: -1 becomes 3 and 5 becomes 1.
    int o = ((fillOrigin_ % 4) + 4) % 4;
    switch (fillMethod_) {
        case FillMethod::Radial90: {
            static const Vector2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            // Angles in degrees, 0 to the right and 90 up. Each is the edge from which a clockwise
            // turn sweeps the square: from corner (0, 0), 90 down to 0. Both tables are indexed by
            // the origin and must stay in step.
            static const float starts[] = {90.f, 0.f, -90.f, 180.f};
            centre = corners[o];
            start = starts[o];
            range = 90.f;
            break;
        }
        case FillMethod::Radial180: {
            static const Vector2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            static const float starts[] = {180.f, 90.f, 0.f, -90.f};
            centre = edges[o];
            start = starts[o];
            range = 180.f;
            break;
        }
        default: {
            static const float starts[] = {-90.f, 0.f, 90.f, 180.f};
            centre = {0.5f, 0.5f};
            start = starts[o];
            range = 360.f;
            break;
        }
    }
    // Clockwise on screen turns towards smaller angles.
    float sweep = fillAmount_ * range;
    // A counter-clockwise fill starts at the far end of the range and turns back. Radial90 from
    // origin 0 at half fill runs from 90 to 45 clockwise, and from 0 to 45 otherwise.
    float a0 = fillClockwise_ ? start : start - range;
    float a1 = fillClockwise_ ? start - sweep : start - range + sweep;
    float lo = std::min(a0, a1), hi = std::max(a0, a1);
    std::vector<float> angles{a0};
    const Vector2 squareCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    std::vector<float> inner;
    // Square corners inside the sweep become points of the fan; without them a triangle would cut
    // straight across the corner. A corner that is itself the centre has no direction and is
    // skipped.
    for (Vector2 q : squareCorners) {
        Vector2 d = q - centre;
        if (glm::length(d) < 1e-6f) continue;
        float a = std::atan2(d.y, d.x) * 180.f / std::numbers::pi_v<float>;
        // atan2 stays within -180..180, while a sweep can go down to -450, so the angle is also
        // tried at whole turns away. The strict comparison keeps a corner exactly at either end
        // from being added twice.
        for (int k = -3; k <= 3; ++k) {
            float v = a + 360.f * static_cast<float>(k);
            if (v > lo && v < hi) inner.push_back(v);
        }
    }
    std::sort(inner.begin(), inner.end());
    // The points must follow the sweep from a0 to a1, since neighbours in the list form the
    // triangles.
    if (a1 < a0) std::reverse(inner.begin(), inner.end());
    angles.insert(angles.end(), inner.begin(), inner.end());
    angles.push_back(a1);

    auto boundary = [&](float deg) {
        float rad = deg * std::numbers::pi_v<float> / 180.f;
        Vector2 d(std::cos(rad), std::sin(rad));
        // Distance along the ray to the nearest side of the unit square. A side almost parallel to
        // the ray is ignored to avoid dividing by nearly zero. From the middle at 45 degrees t is
        // about 0.707, which reaches (1, 1); the final clamp removes rounding errors.
        float t = 1e9f;
        if (d.x > 1e-6f) t = std::min(t, (1.f - centre.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -centre.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (1.f - centre.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -centre.y / d.y);
        return glm::clamp(centre + d * t, Vector2(0.f), Vector2(1.f));
    };
    auto add = [&](Vector2 p) {
        // The same unit coordinates place the vertex and pick its texel, so the sprite stays
        // undistorted at any fill.
        vh.AddVert({r.x + p.x * r.width, r.y + p.y * r.height, 0.f}, c,
                   {uv.x + p.x * (uv.z - uv.x), uv.y + p.y * (uv.w - uv.y)});
    };
    int s = vh.currentVertCount();
    add(centre);
    for (float a : angles) add(boundary(a));
    // The centre is vertex s and the outline starts at s + 1, so n angles make n - 1 triangles.
    for (std::size_t i = 1; i + 1 < angles.size() + 1; ++i)
        vh.AddTriangle(s, s + static_cast<int>(i), s + static_cast<int>(i) + 1);
}

namespace {

// The shader of a dimming panel with a hole: "_Center" is the hole's centre in its root
// canvas's local units, "_SliderX" / "_SliderY" the half sizes of a rectangular hole,
// "_Slider" the radius of a round one (drawn as the square around it).
constexpr const char* HoleShader = "UI/Guidance";

// The panel's mesh without the hole: up to four quads around it, in the element's own
// space, in the colour of the plain mesh.
bool HoledMesh(const Image& image, const VertexHelper& plain, VertexHelper& out) {
    const Material* m = image.material().get();
    // Returning false makes Draw use the plain mesh; the plain mesh must have a vertex because its
    // colour is read below.
    if (!m || m->shaderName() != HoleShader || !m->HasProperty("_Center") || plain.vertices().empty()) return false;
    const bool rect = m->HasProperty("_SliderX") || m->HasProperty("_SliderY");
    if (!rect && !m->HasProperty("_Slider")) return false;
    Canvas* canvas = Canvas::RootOf(image.gameObject());
    RectTransform* canvasRect = canvas ? canvas->rectTransform() : nullptr;
    RectTransform* own = image.rectTransform();
    if (!canvasRect || !own) return false;
    const Vector4 c = m->GetVector("_Center");
    const float halfX = rect ? m->GetFloat("_SliderX") : m->GetFloat("_Slider");
    const float halfY = rect ? m->GetFloat("_SliderY") : m->GetFloat("_Slider");
    // Canvas units to the element's own.
    auto toOwn = [&](float x, float y) {
        return Vector2(own->InverseTransformPoint(canvasRect->TransformPoint(Vector3(x, y, 0.f))));
    };
    const Vector2 a = toOwn(c.x - halfX, c.y - halfY), b = toOwn(c.x + halfX, c.y + halfY);
    const Rect r = own->rect();
    // The corners may arrive swapped, for example under a negative scale, hence the min and max.
    // Clamping to the element makes a hole outside it collapse on an edge, and the remaining quads
    // then cover the whole panel.
    const float x0 = std::clamp(std::min(a.x, b.x), r.xMin(), r.xMax()), x1 = std::clamp(std::max(a.x, b.x), r.xMin(), r.xMax());
    const float y0 = std::clamp(std::min(a.y, b.y), r.yMin(), r.yMax()), y1 = std::clamp(std::max(a.y, b.y), r.yMin(), r.yMax());
    const Color32 colour = plain.vertices().front().color;
    out.Clear();
    auto quad = [&](float left, float bottom, float right, float top) {
        // Drops strips with no area, as when the hole touches or passes an edge.
        if (right <= left || top <= bottom) return;
        auto uv = [&](float x, float y) {
            return Vector2(r.width > 0.f ? (x - r.xMin()) / r.width : 0.f, r.height > 0.f ? (y - r.yMin()) / r.height : 0.f);
        };
        const UIVertex q[4] = {{{left, bottom, 0.f}, colour, uv(left, bottom)},
                               {{left, top, 0.f}, colour, uv(left, top)},
                               {{right, top, 0.f}, colour, uv(right, top)},
                               {{right, bottom, 0.f}, colour, uv(right, bottom)}};
        out.AddUIVertexQuad(q);
    };
    // The strips below and above span the full width, and the side ones only the height of the
    // hole, so none overlap and a translucent panel is not blended twice. A 100 x 100 panel with a
    // hole from 40 to 60 on both axes gets two strips of 100 x 40 and two of 40 x 20.
    quad(r.xMin(), r.yMin(), r.xMax(), y0);
    quad(r.xMin(), y1, r.xMax(), r.yMax());
    quad(r.xMin(), y0, x0, y1);
    quad(x1, y0, r.xMax(), y1);
    return true;
}

} // namespace

void Image::Draw(UiPaint& paint) {
    // A local mesh leaves the stored one untouched, so the hole follows changes of the material or
    // the transforms without marking the vertices dirty.
    VertexHelper holed;
    if (HoledMesh(*this, mesh(), holed)) {
        DrawMesh(paint, holed, textureName(), paint.alpha);
        return;
    }
    DrawMesh(paint, mesh(), textureName(), paint.alpha);
}

} // namespace engine
