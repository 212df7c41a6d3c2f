/*
 * Paints one frame of the world onto an IPainter. Draw clears the background, lays down the field
 * or the grid, sorts the visible renderers, and then paints shadows, the renderers themselves, the
 * vignette tint and the particles, each pass covering the one before. World points become painter
 * pixels through ToPixels, which the helpers reach by way of a Projector holding the camera and
 * painter size. A helper whose shape has a corner behind the camera skips that shape instead of
 * clipping it. The field is static state, written by SetField and read afresh by each Draw.
 */
#include "engine/sdl/WorldView.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostEffects.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

const glm::vec4 Ground = WorldView::FieldGround;
const glm::vec4 FieldLine{1.f, 1.f, 1.f, 0.14f};

// The one field shared by SetField and Draw. It is created empty on first use, so until SetField
// has been called the grid is drawn.
std::optional<WorldView::Field>& FieldSlot() {
    static std::optional<WorldView::Field> field;
    return field;
}
const glm::vec4 GridColor{1.f, 1.f, 1.f, 0.08f};
const glm::vec4 AxisColor{1.f, 1.f, 1.f, 0.22f};

// The material's colour, times its tint ("_ColorMultiply") when it has one.
glm::vec4 MaterialColor(const Renderer& r, const glm::vec4& fallback) {
    // Without a material the caller's fallback stands: white for sprites, which leaves their own
    // colour as it is, and a light grey for boxes and meshes.
    auto m = r.sharedMaterial();
    if (!m) return fallback;
    return m->HasProperty("_ColorMultiply") ? m->color() * m->GetColor("_ColorMultiply") : m->color();
}

// The ground rectangle in view: where rays through the painter's corners meet y = 0.
void VisibleGround(const Camera* cam, glm::vec2 size, float& x0, float& x1, float& z0, float& z1) {
    // Matches the camera-less projection in ToPixels: 12 units up and down, and the width by
    // aspect. A 540x960 painter has aspect 0.5625, so x runs from -6.75 to 6.75.
    if (!cam) {
        float half = WorldView::FallbackHalfHeight;
        float aspect = size.y > 0.f ? size.x / size.y : 1.f;
        x0 = -half * aspect;
        x1 = half * aspect;
        z0 = -half;
        z1 = half;
        return;
    }
    // The bounds start inside out, so the first corner sets both ends of each range.
    x0 = z0 = 1e9f;
    x1 = z1 = -1e9f;
    // The rays are asked for in screen pixels, not painter pixels, so the corners come from Screen
    // and may differ from the painter's size.
    float sw = static_cast<float>(Screen::Width()), sh = static_cast<float>(Screen::Height());
    for (glm::vec2 c : {glm::vec2(0, 0), glm::vec2(sw, 0), glm::vec2(0, sh), glm::vec2(sw, sh)}) {
        Ray ray = cam->ScreenPointToRay(Vector3(c, 0.f));
        // A ray that is level or points upward never meets the ground ahead, so it is followed for
        // 200 units instead. A downward ray stops at y = 0: from height 10 with direction.y -0.5
        // that is at distance 20. A camera below the ground gives a negative distance, which is
        // raised to 0 below.
        float d = 200.f;
        if (ray.direction.y < -1e-4f) d = std::min(d, -ray.origin.y / ray.direction.y);
        Vector3 p = ray.GetPoint(std::max(d, 0.f));
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        z0 = std::min(z0, p.z);
        z1 = std::max(z1, p.z);
    }
    // Keeps the grid finite when the camera looks toward the horizon: from -200 to 200 there are
    // at most 401 lines in each direction.
    x0 = std::max(x0, -200.f);
    z0 = std::max(z0, -200.f);
    x1 = std::min(x1, 200.f);
    z1 = std::min(z1, 200.f);
}

// Binds the camera and painter size for one frame, so that the helpers project with a single call.
// The camera may be null. When the call returns false, out has not been written and must not be
// used.
struct Projector {
    const Camera* cam;
    glm::vec2 size;
    bool operator()(const Vector3& w, glm::vec2& out) const { return WorldView::ToPixels(cam, size, w, out); }
};

void DrawGrid(IPainter& p, const Projector& proj) {
    float x0, x1, z0, z1;
    VisibleGround(proj.cam, proj.size, x0, x1, z0, z1);
    if (x1 - x0 > 400.f || z1 - z0 > 400.f) return;
    auto line = [&](Vector3 a, Vector3 b, const glm::vec4& color) {
        glm::vec2 pa, pb;
        // Both ends must project; a line with one end behind the camera is left out whole.
        if (proj(a, pa) && proj(b, pb)) p.DrawLine(pa, pb, color, 1.f);
    };
    // Rounding the start up puts the lines on whole units: from -6.75 the first is at -6. Steps of
    // exactly 1 hit 0 without rounding error, so the comparison that picks the axis colour is
    // exact.
    for (float x = std::ceil(x0); x <= x1; x += 1.f) line({x, 0, z0}, {x, 0, z1}, x == 0.f ? AxisColor : GridColor);
    for (float z = std::ceil(z0); z <= z1; z += 1.f) line({x0, 0, z}, {x1, 0, z}, z == 0.f ? AxisColor : GridColor);
}

void DrawField(IPainter& p, const Projector& proj, const WorldView::Field& f);

// The footprint of a centre and extents on the ground, as a quad of painter points.
bool Footprint(const Projector& proj, const Vector3& c, float halfX, float halfZ, glm::vec2 out[4]) {
    const Vector3 corners[4] = {c + Vector3(-halfX, 0, -halfZ), c + Vector3(halfX, 0, -halfZ),
                                c + Vector3(halfX, 0, halfZ), c + Vector3(-halfX, 0, halfZ)};
    for (int i = 0; i < 4; ++i) {
        if (!proj(corners[i], out[i])) return false;
    }
    return true;
}

void FillQuad(IPainter& p, const glm::vec2 q[4], const glm::vec4& color) {
    std::vector<PaintVertex> v;
    // The two triangles share the diagonal from corner 0 to corner 2, so the corners must come in
    // order round the outline; swapping two neighbours would fold the quad.
    for (int i = 0; i < 4; ++i) v.push_back(PaintVertex{q[i], color, {0.f, 0.f}});
    p.DrawGeometry(v, {0, 1, 2, 0, 2, 3}, "");
}

void DrawField(IPainter& p, const Projector& proj, const WorldView::Field& f) {
    const float w = f.cellWidth * static_cast<float>(f.columns), d = f.cellDepth * static_cast<float>(f.rows);
    glm::vec2 q[4];
    // Footprint wants a centre, while origin is a corner, hence the half sizes. If a corner cannot
    // be projected, the cell lines are skipped along with the ground.
    if (!Footprint(proj, f.origin + Vector3(w * 0.5f, 0.f, d * 0.5f), w * 0.5f, d * 0.5f, q)) return;
    FillQuad(p, q, WorldView::FieldGround);
    auto line = [&](Vector3 a, Vector3 b) {
        glm::vec2 pa, pb;
        if (proj(a, pa) && proj(b, pb)) p.DrawLine(pa, pb, FieldLine, 1.f);
    };
    // Counts through columns inclusive, so that the far edge gets its line too: 10 columns have 11
    // lines.
    for (int x = 0; x <= f.columns; ++x) {
        float wx = f.origin.x + f.cellWidth * static_cast<float>(x);
        line({wx, 0.f, f.origin.z}, {wx, 0.f, f.origin.z + d});
    }
    for (int z = 0; z <= f.rows; ++z) {
        float wz = f.origin.z + f.cellDepth * static_cast<float>(z);
        line({f.origin.x, 0.f, wz}, {f.origin.x + w, 0.f, wz});
    }
}

// The sprite's picture over its footprint; false when it has none to show.
bool DrawPicture(IPainter& p, const SpriteRenderer& s, const glm::vec2 q[4], const glm::vec4& color) {
    // On false nothing has been painted, and DrawSprite goes on to the placeholder.
    if (!s.sprite || !s.sprite->texture || s.sprite->texture->resourceName().empty()) return false;
    const auto& tex = *s.sprite->texture;
    // At least 1, so that a texture reporting no size does not divide by zero.
    float tw = static_cast<float>(std::max(1, tex.width())), th = static_cast<float>(std::max(1, tex.height()));
    float u0 = s.sprite->rect.x / tw, u1 = (s.sprite->rect.x + s.sprite->rect.z) / tw;
    // The sprite's rect is measured from the bottom of the texture, while v runs from the top, so
    // v is turned over; rect.z and rect.w are the width and height. With a texture 100 high, y =
    // 20 and height 30 give v1 = 0.8 at the sprite's bottom edge and v0 = 0.5 at its top.
    float v1 = 1.f - s.sprite->rect.y / th, v0 = 1.f - (s.sprite->rect.y + s.sprite->rect.w) / th;
    if (s.flipX) std::swap(u0, u1);
    if (s.flipY) std::swap(v0, v1);
    std::vector<PaintVertex> v = {{q[0], color, {u0, v1}}, {q[1], color, {u1, v1}},
                                  {q[2], color, {u1, v0}}, {q[3], color, {u0, v0}}};
    p.DrawGeometry(v, {0, 1, 2, 0, 2, 3}, tex.resourceName());
    return true;
}

// The quad an upright sprite covers: standing on its place, facing the camera.
bool StandingQuad(const Projector& proj, const Vector3& foot, Vector2 size, glm::vec2 out[4]) {
    // Dereferences the camera, so callers must have checked that there is one, as DrawSprite does.
    // The corner order is bottom left, bottom right, top right, top left, which lets DrawPicture
    // treat standing and lying sprites alike.
    const Transform& eye = proj.cam->transform();
    const Vector3 side = eye.right() * (size.x * 0.5f), up = eye.up() * size.y;
    const Vector3 corners[4] = {foot - side, foot + side, foot + side + up, foot - side + up};
    for (int i = 0; i < 4; ++i) {
        if (!proj(corners[i], out[i])) return false;
    }
    return true;
}

void DrawSprite(IPainter& p, const Projector& proj, const SpriteRenderer& s) {
    Vector3 c = s.transform().position();
    Vector2 size = s.worldSize();
    glm::vec4 color = s.color * MaterialColor(s, glm::vec4(1.f));
    glm::vec2 q[4];
    const bool upright = s.upright && proj.cam;
    // The position means different things here: the middle of the bottom edge for an upright
    // sprite, the centre for a lying one. Without a camera an upright sprite is laid flat.
    if (upright ? !StandingQuad(proj, c, size, q) : !Footprint(proj, c, size.x * 0.5f, size.y * 0.5f, q)) return;
    const glm::vec2 centre = (q[0] + q[2]) * 0.5f;
    // A picture shows itself; a placeholder is a shape in its own colour with its label.
    if (DrawPicture(p, s, q, color)) return;
    // Reached by placeholders alone, so the sprite's own colour does not tint a picture.
    if (s.sprite) color *= s.sprite->color;
    float fontPx = 0.f;
    if (s.shape == SpriteShape::Disc) {
        // Half the projected length of the quad's first edge, so the disc stays round on screen
        // even when the view is slanted.
        float radius = glm::length(q[1] - q[0]) * 0.5f;
        p.FillCircle(centre, radius, color);
        fontPx = radius;
    } else {
        FillQuad(p, q, color);
        fontPx = std::fabs(q[2].y - q[0].y) * 0.5f;
    }
    // Labels on shapes with a half size under 4 pixels are dropped. Above that the font follows
    // the half size within 8 to 64: a half size of 5 gives font size 8, and 20 gives font size 20
    // in an 80x40 box round the centre.
    if (!s.label.empty() && fontPx >= 4.f) {
        int fontSize = std::clamp(static_cast<int>(fontPx), 8, 64);
        float w = 4.f * fontPx;
        p.DrawText(s.label, {centre.x - w * 0.5f, centre.y - fontPx, w, 2.f * fontPx}, fontSize,
                   {1.f, 1.f, 1.f, color.a}, TextAlign::MiddleCenter);
    }
}

void DrawBox(IPainter& p, const Projector& proj, const Renderer& r) {
    Bounds b = r.bounds();
    glm::vec2 q[4];
    // Uses just the x and z extents, at the height of the bounds' centre; the box's sides are not
    // drawn.
    if (!Footprint(proj, b.center, b.extents.x, b.extents.z, q)) return;
    glm::vec4 color = MaterialColor(r, glm::vec4(0.7f, 0.7f, 0.7f, 1.f));
    FillQuad(p, q, color);
    for (int i = 0; i < 4; ++i) p.DrawLine(q[i], q[(i + 1) % 4], {0.f, 0.f, 0.f, 0.5f * color.a}, 1.f);
}

// A mesh with its own triangles: each triangle where it lies on the ground.
bool DrawMesh(IPainter& p, const Projector& proj, const Renderer& r) {
    const auto* filter = r.gameObject().GetComponent<MeshFilter>();
    // False means there is no mesh, and Draw then paints a box. A mesh whose triangles are all
    // behind the camera still returns true, so no box replaces it.
    if (!filter || !filter->shown()) return false;
    const Mesh& mesh = *filter->shown();
    const Matrix4x4 toWorld = r.transform().localToWorldMatrix();
    // Each vertex is projected once here, however many triangles share it; at[i] is meaningful
    // only where seen[i] is true.
    std::vector<glm::vec2> at(mesh.vertices.size());
    std::vector<bool> seen(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
        seen[i] = proj(Vector3(toWorld * glm::vec4(mesh.vertices[i], 1.f)), at[i]);
    const glm::vec4 color = MaterialColor(r, glm::vec4(0.7f, 0.7f, 0.7f, 1.f));
    std::vector<PaintVertex> v;
    std::vector<int> indices;
    // The t + 2 bound ignores one or two leftover indices at the end of the list.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        bool ok = true;
        for (std::size_t k = 0; k < 3; ++k) {
            const auto i = static_cast<std::size_t>(mesh.triangles[t + k]);
            // The range test must stand before seen[i], as a bad index would otherwise read
            // outside the vector. One bad or unseen corner drops the whole triangle.
            ok = ok && i < at.size() && seen[i];
        }
        if (!ok) continue;
        for (std::size_t k = 0; k < 3; ++k) {
            // Corners are copied per triangle rather than shared, so the indices simply count up
            // and skipped triangles leave no gaps.
            indices.push_back(static_cast<int>(v.size()));
            v.push_back(PaintVertex{at[static_cast<std::size_t>(mesh.triangles[t + k])], color, {0.f, 0.f}});
        }
    }
    if (!v.empty()) p.DrawGeometry(v, indices, "");
    return true;
}

// A darkened footprint of a shadow-casting mesh on the ground, pushed away from the
// light by its height: flat things hide their own, tall things show one beside them.
void DrawShadow(IPainter& p, const Projector& proj, const Renderer& r) {
    Bounds b = r.bounds();
    const float height = 2.f * b.extents.y;
    if (height <= 0.f) return;
    // Moves a quarter of the height toward +x and -z: with extents.y = 2 the height is 4 and the
    // shadow lies 1 unit off on both axes, at y = 0.
    const Vector3 ground(b.center.x + 0.25f * height, 0.f, b.center.z - 0.25f * height);
    glm::vec2 q[4];
    if (!Footprint(proj, ground, b.extents.x * 1.1f, b.extents.z * 1.1f, q)) return;
    FillQuad(p, q, WorldView::ShadowColor);
}

void DrawLineRenderer(IPainter& p, const Projector& proj, const LineRenderer& l) {
    auto points = l.WorldPositions();
    if (points.size() < 2) return;
    glm::vec2 a, b, c0;
    // The pixel width is measured once, at the first point, by projecting a second point one line
    // width along x. It then holds for the whole line, with no narrowing by distance. If either
    // point is behind the camera, nothing of the line is drawn.
    if (!proj(points.front(), c0) || !proj(points.front() + Vector3(l.startWidth * l.widthMultiplier, 0, 0), b)) return;
    float width = std::max(1.f, glm::length(b - c0));
    // A loop gets one more segment, and the modulo below leads it back to point 0. Three points
    // make 2 segments when open and 3 when looped.
    std::size_t n = points.size() + (l.loop ? 1 : 0);
    for (std::size_t i = 1; i < n; ++i) {
        if (proj(points[i - 1], a) && proj(points[i % points.size()], b)) {
            // Each segment has one flat colour, taken at its far end: with 2 segments t is 0.5 and
            // then 1, so the last has exactly endColor. At least two points are present, so n - 1
            // is never 0.
            float t = static_cast<float>(i) / static_cast<float>(n - 1);
            p.DrawLine(a, b, l.startColor + (l.endColor - l.startColor) * t, width);
        }
    }
}

// Particles as dots over the world, small and see-through enough that an effect never
// hides the units it plays on.
void DrawParticles(IPainter& p, const Projector& proj, const ParticleSystem& ps) {
    for (const auto& particle : ps.particles()) {
        glm::vec2 c, e;
        // Capped in world units before projecting, so the limit scales with the view: size 1 would
        // give radius 0.5 and is cut to 0.17. The later minimum of 1 pixel keeps distant dots
        // visible.
        const float radius = std::min(particle.size * 0.5f, WorldView::ParticleMaxRadius);
        if (!proj(particle.position, c) || !proj(particle.position + Vector3(radius, 0, 0), e)) continue;
        glm::vec4 color = particle.color;
        color.a = std::min(color.a, WorldView::ParticleMaxAlpha);
        p.FillCircle(c, std::max(1.f, glm::length(e - c)), color);
    }
}

} // namespace

void WorldView::SetField(std::optional<Field> field) { FieldSlot() = std::move(field); }

bool WorldView::ToPixels(const Camera* cam, glm::vec2 size, const Vector3& w, glm::vec2& out) {
    if (!cam) {
        // Straight down, 24 units fill the painter's height and w.y plays no part. On a 540x960
        // painter the scale is 40, so world (3, 0, 6) lands at pixel (390, 240).
        float scale = size.y / (2.f * FallbackHalfHeight);
        out = {size.x * 0.5f + w.x * scale, size.y * 0.5f - w.z * scale};
        return true;
    }
    Vector3 s = cam->WorldToScreenPoint(w);
    if (s.z <= 0.f) return false;
    // Camera results are in screen pixels with y upward; they are scaled to the painter's size and
    // y is turned over. The floor of 1 avoids dividing by an unset screen size.
    float sx = size.x / static_cast<float>(std::max(1, Screen::Width()));
    float sy = size.y / static_cast<float>(std::max(1, Screen::Height()));
    out = {s.x * sx, size.y - s.y * sy};
    return true;
}

void WorldView::Draw(IPainter& painter) {
    Camera* cam = Camera::main();
    glm::vec2 size = painter.Size();
    const std::optional<Field>& field = FieldSlot();
    glm::vec4 clear = field ? Surround : Ground;
    // A camera set to a solid colour overrides both ground colours.
    if (cam && cam->clearFlags == CameraClearFlags::SolidColor) clear = cam->backgroundColor;
    painter.Clear(clear);
    Projector proj{cam, size};
    if (field) {
        DrawField(painter, proj, *field);
    } else {
        DrawGrid(painter, proj);
    }

    auto all = Renderer::All();
    // Within a sorting order the flat things go first, low to high; then the upright
    // sprites, far to near, so that a figure in front overlaps the one behind it.
    struct Entry {
        Renderer* renderer;
        std::size_t index;
        bool upright;
        float key;
    };
    std::vector<Entry> list;
    for (std::size_t i = 0; i < all.size(); ++i) {
        Renderer* r = all[i];
        if (!r->isVisible()) continue;
        if (cam && !cam->SeesLayer(r->gameObject().layer())) continue;
        const Vector3 at = r->transform().position();
        const auto* sprite = dynamic_cast<SpriteRenderer*>(r);
        const bool upright = cam && sprite && sprite->upright;
        // Sorting is ascending, so the depth along the camera's view is negated: a sprite 10 units
        // away gets -10 and is drawn before one at 5 units with -5. Flat things use their height.
        const float key = upright ? -glm::dot(at - cam->transform().position(), cam->transform().forward()) : at.y;
        list.push_back(Entry{r, i, upright, key});
    }
    std::stable_sort(list.begin(), list.end(), [](const Entry& a, const Entry& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder) return a.renderer->sortingOrder < b.renderer->sortingOrder;
        // True when b is the upright one, which puts flat things first. Keys are compared only
        // within the same kind, since heights and depths do not mix.
        if (a.upright != b.upright) return b.upright;
        if (a.key != b.key) return a.key < b.key;
        return a.index < b.index;
    });
    // Shadows get a pass of their own before any renderer is drawn, so a shadow darkens the ground
    // but never covers a neighbouring object.
    for (const auto& entry : list) {
        Renderer* r = entry.renderer;
        if (r->castShadows && (dynamic_cast<MeshRenderer*>(r) || dynamic_cast<SkinnedMeshRenderer*>(r)))
            DrawShadow(painter, proj, *r);
    }
    for (const auto& entry : list) {
        Renderer* r = entry.renderer;
        // The order of these tests matters: DrawMesh and DrawBox take whatever is left, so a kind
        // with its own drawing has to be caught before them.
        if (auto* s = dynamic_cast<SpriteRenderer*>(r)) {
            DrawSprite(painter, proj, *s);
        } else if (auto* l = dynamic_cast<LineRenderer*>(r)) {
            DrawLineRenderer(painter, proj, *l);
        } else if (dynamic_cast<ParticleSystemRenderer*>(r)) {
            // drawn with the particles below
        } else if (!DrawMesh(painter, proj, *r)) {
            DrawBox(painter, proj, *r);
        }
    }
    // A darkening pulse of the camera's vignette tints the whole world.
    if (const auto* vignette = cam ? cam->gameObject().GetComponent<VignetteEffect>() : nullptr;
        vignette && vignette->isActiveAndEnabled() && vignette->pulse > 0.f) {
        // These corners are painter pixels already and bypass the projector. A pulse of 0.5 halves
        // the tint's alpha from 0.45 to 0.225, and pulses above 1 count as 1.
        const glm::vec2 q[4] = {{0.f, 0.f}, {size.x, 0.f}, {size.x, size.y}, {0.f, size.y}};
        glm::vec4 tint = FlickTint;
        tint.a *= std::min(vignette->pulse, 1.f);
        FillQuad(painter, q, tint);
    }
    // Particles over everything else.
    for (ParticleSystem* ps : ParticleSystem::All()) {
        // Particles come after the vignette and so are not tinted by it. They are not in the
        // sorted list, so the camera's layer check is repeated here.
        if (!cam || cam->SeesLayer(ps->gameObject().layer())) DrawParticles(painter, proj, *ps);
    }
    if (cam) cam->Rendered(RenderTextureFormat::ARGB32);
}

} // namespace engine
