/*
 * Blends four corner colours across a graphic and multiplies them into its vertices. The setters
 * mark the graphic's vertices dirty when a value changes. ModifyMesh then copies the vertices out,
 * turns their positions into the gradient's frame, measures the bounds there, and writes the
 * tinted vertices back. Positions in the mesh itself stay unchanged.
 */
#include "uikit/effect/UIGradient.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonValues.h"
#include "engine/ui/Graphic.h"

namespace KV {

using engine::Vector2;
using engine::Vector4;

void UIGradient::Load(const nlohmann::json& p) {
    rotation_ = p.value("rotation", rotation_);
    const char* keys[] = {"color1", "color2", "color3", "color4"};
    for (std::size_t i = 0; i < 4; ++i) colors_[i] = engine::json::Get(p, keys[i], colors_[i], engine::json::ToColor);
}

void UIGradient::SetRotation(float degrees) {
    if (rotation_ == degrees) return;
    rotation_ = degrees;
    if (auto* g = graphic()) g->SetVerticesDirty();
}

// Reading clamps the number, so 0 gives colour one and 9 gives colour four, whereas SetColor logs
// an error and changes nothing.
const Vector4& UIGradient::color(int number) const {
    return colors_[static_cast<std::size_t>(std::clamp(number, 1, 4) - 1)];
}

void UIGradient::SetColor(int number, const Vector4& value) {
    if (number < 1 || number > 4) {
        engine::log::Error("[UI] UIGradient has no colour {}", number);
        return;
    }
    auto& slot = colors_[static_cast<std::size_t>(number - 1)];
    if (slot == value) return;
    slot = value;
    if (auto* g = graphic()) g->SetVerticesDirty();
}

void UIGradient::ModifyMesh(engine::VertexHelper& vh) {
    // The empty check also protects the front() call below, which needs at least one vertex.
    if (!IsActive() || vh.currentVertCount() == 0) return;
    std::vector<engine::UIVertex> vertices(static_cast<std::size_t>(vh.currentVertCount()));
    for (int i = 0; i < vh.currentVertCount(); ++i) vh.PopulateUIVertex(vertices[static_cast<std::size_t>(i)], i);

    Vector2 lo(vertices.front().position), hi = lo;
    for (const auto& v : vertices) {
        lo = glm::min(lo, Vector2(v.position));
        hi = glm::max(hi, Vector2(v.position));
    }
    Vector2 centre = (lo + hi) * 0.5f;
    float radians = glm::radians(rotation_);
    float c = std::cos(radians), s = std::sin(radians);
    // Each vertex in the gradient's own (turned) frame.
    std::vector<Vector2> turned(vertices.size());
    Vector2 tlo(1e30f), thi(-1e30f);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vector2 d = Vector2(vertices[i].position) - centre;
        // Turning the points by minus the rotation turns the gradient by plus the rotation. At 90
        // degrees a point at (-1, 0) becomes (0, 1), so the gradient's top faces left.
        turned[i] = {d.x * c + d.y * s, -d.x * s + d.y * c};
        tlo = glm::min(tlo, turned[i]);
        thi = glm::max(thi, turned[i]);
    }
    // Bounds are taken after turning, so the blend still spans the full 0 to 1. For a square
    // turned by 45 degrees, the top right corner gets u = 1 and v = 0.5, halfway between colours
    // two and four.
    Vector2 span = thi - tlo;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // A mesh with no extent along an axis would divide by zero, so it takes the left or bottom
        // end instead.
        float u = span.x > 0.f ? (turned[i].x - tlo.x) / span.x : 0.f;
        float v = span.y > 0.f ? (turned[i].y - tlo.y) / span.y : 0.f;
        Vector4 top = glm::mix(colors_[0], colors_[1], u);
        Vector4 bottom = glm::mix(colors_[2], colors_[3], u);
        Vector4 tint = glm::mix(bottom, top, v);
        vertices[i].color = engine::Color32::From(vertices[i].color.ToVector() * tint);
        vh.SetUIVertex(vertices[i], static_cast<int>(i));
    }
}

} // namespace KV
