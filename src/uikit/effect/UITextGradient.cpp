/*
 * Colours a mesh by height. ModifyMesh copies the vertices out, finds the lowest and highest y in
 * a first pass, then sets each colour in a second, since the blend needs the full height
 * beforehand.
 */
#include "uikit/effect/UITextGradient.h"

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"

namespace KV {

namespace {
// Channel by channel from a to b at t (0..1), cut to whole values.
engine::Color32 Lerp(engine::Color32 a, engine::Color32 b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        // The subtraction is done in int, so a falling channel works: 200 to 100 at 0.25 gives
        // 175. From 0 to 255 at 0.5 the result is 127.
        return static_cast<std::uint8_t>(static_cast<float>(x) + static_cast<float>(y - x) * t);
    };
    return {mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), mix(a.a, b.a)};
}
} // namespace

void UITextGradient::Load(const nlohmann::json& p) {
    using engine::json::ToColor;
    // A missing key leaves the colour as it was.
    if (auto it = p.find("topColor"); it != p.end()) topColor = engine::Color32::From(ToColor(*it));
    if (auto it = p.find("bottomColor"); it != p.end()) bottomColor = engine::Color32::From(ToColor(*it));
}

void UITextGradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive() || vh.currentVertCount() == 0) return;
    std::vector<engine::UIVertex> vertices(static_cast<std::size_t>(vh.currentVertCount()));
    for (int i = 0; i < vh.currentVertCount(); ++i) vh.PopulateUIVertex(vertices[static_cast<std::size_t>(i)], i);
    float top = vertices.front().position.y;
    float bottom = top;
    for (const auto& v : vertices) {
        top = std::max(top, v.position.y);
        bottom = std::min(bottom, v.position.y);
    }
    float height = top - bottom;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        auto& v = vertices[static_cast<std::size_t>(i)];
        // The old vertex colour is replaced, alpha included, not multiplied as in GradientColor.
        // With y from 10 to 30, a vertex at 15 lies a quarter of the way from bottomColor to
        // topColor.
        v.color = height > 0.f ? Lerp(bottomColor, topColor, (v.position.y - bottom) / height) : bottomColor;
        vh.SetUIVertex(v, i);
    }
}

} // namespace KV
