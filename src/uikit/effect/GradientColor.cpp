/*
 * Tints a graphic by multiplying four-channel colours, alpha included, into its vertices. Setters
 * write and call Refresh only on a real change, while Load fills the fields without marking the
 * graphic dirty. At mesh time ModifyMesh runs ModifyVertices over the vertex stream, where
 * VertexGradient gives the vertex's place on both axes.
 */
#include "uikit/effect/GradientColor.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/scene/JsonValues.h"
#include "engine/ui/Graphic.h"
#include "uikit/effect/UiEffectListPool.h"
#include "uikit/effect/VertexGradient.h"

namespace KV {

using engine::Vector4;

void GradientColor::Load(const nlohmann::json& p) {
    using engine::json::Get;
    using engine::json::ToColor;
    // Colours are stored as Get returns them, with no clamp here, unlike the two offsets below.
    m_colorTop = Get(p, "colorTop", m_colorTop, ToColor);
    m_colorBottom = Get(p, "colorBottom", m_colorBottom, ToColor);
    m_colorLeft = Get(p, "colorLeft", m_colorLeft, ToColor);
    m_colorRight = Get(p, "colorRight", m_colorRight, ToColor);
    m_gradientOffsetVertical = std::clamp(p.value("gradientOffsetVertical", m_gradientOffsetVertical), -1.f, 1.f);
    m_gradientOffsetHorizontal = std::clamp(p.value("gradientOffsetHorizontal", m_gradientOffsetHorizontal), -1.f, 1.f);
    m_splitTextGradient = p.value("splitTextGradient", m_splitTextGradient);
}

void GradientColor::Refresh() {
    if (auto* g = graphic()) g->SetVerticesDirty();
}

void GradientColor::SetColour(Vector4& field, const Vector4& v) {
    if (field == v) return;
    field = v;
    Refresh();
}

void GradientColor::SetOffset(float& field, float v) {
    v = std::clamp(v, -1.f, 1.f);
    if (field == v) return;
    field = v;
    Refresh();
}

void GradientColor::SetSplitTextGradient(bool v) {
    if (m_splitTextGradient == v) return;
    m_splitTextGradient = v;
    Refresh();
}

void GradientColor::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    ModifyVertexStream(vh, [this](std::vector<engine::UIVertex>& list) { ModifyVertices(list); });
}

void GradientColor::ModifyVertices(std::vector<engine::UIVertex>& list) const {
    // The active test is repeated because ModifyVertices is public and can be called without
    // ModifyMesh.
    if (!IsActive() || list.empty()) return;
    VertexGradient places(list, m_splitTextGradient);
    for (std::size_t i = 0; i < list.size(); ++i) {
        float tV = 0.f, tH = 0.f;
        places.At(i, m_gradientOffsetVertical, m_gradientOffsetHorizontal, tV, tH);
        Vector4 vertical = glm::mix(m_colorBottom, m_colorTop, std::clamp(tV, 0.f, 1.f));
        Vector4 horizontal = glm::mix(m_colorLeft, m_colorRight, std::clamp(tH, 0.f, 1.f));
        // The two blends multiply, so white ends change nothing. A white vertex with vertical (1,
        // 0.5, 1, 1) and horizontal (0.5, 1, 1, 1) ends as (0.5, 0.5, 1, 1).
        list[i].color = engine::Color32::From(list[i].color.ToVector() * vertical * horizontal);
    }
}

} // namespace KV
