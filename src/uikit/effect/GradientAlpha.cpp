/*
 * Fades a graphic by scaling vertex alpha with two gradients, one bottom to top and one left to
 * right. A setter that changes a value calls Refresh, which marks the graphic's vertices dirty. At
 * mesh time ModifyMesh runs ModifyVertices over the vertex stream, and VertexGradient supplies
 * each vertex's place along both axes.
 */
#include "uikit/effect/GradientAlpha.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/ui/Graphic.h"
#include "uikit/effect/UiEffectListPool.h"
#include "uikit/effect/VertexGradient.h"

namespace KV {

void GradientAlpha::Load(const nlohmann::json& p) {
    // The current value is the fallback, so a key missing from the JSON leaves its field as it
    // was.
    auto alpha = [&p](const char* key, float fallback) { return std::clamp(p.value(key, fallback), 0.f, 1.f); };
    m_alphaTop = alpha("alphaTop", m_alphaTop);
    m_alphaBottom = alpha("alphaBottom", m_alphaBottom);
    m_alphaLeft = alpha("alphaLeft", m_alphaLeft);
    m_alphaRight = alpha("alphaRight", m_alphaRight);
    m_gradientOffsetVertical = std::clamp(p.value("gradientOffsetVertical", m_gradientOffsetVertical), -1.f, 1.f);
    m_gradientOffsetHorizontal = std::clamp(p.value("gradientOffsetHorizontal", m_gradientOffsetHorizontal), -1.f, 1.f);
    m_splitTextGradient = p.value("splitTextGradient", m_splitTextGradient);
}

void GradientAlpha::Refresh() {
    if (auto* g = graphic()) g->SetVerticesDirty();
}

void GradientAlpha::SetAlpha(float& field, float v) {
    v = std::clamp(v, 0.f, 1.f);
    // Compared after clamping: setting 1.5 on an alpha that already holds 1 changes nothing and
    // requests no rebuild.
    if (field == v) return;
    field = v;
    Refresh();
}

void GradientAlpha::SetOffset(float& field, float v) {
    v = std::clamp(v, -1.f, 1.f);
    if (field == v) return;
    field = v;
    Refresh();
}

void GradientAlpha::SetSplitTextGradient(bool v) {
    if (m_splitTextGradient == v) return;
    m_splitTextGradient = v;
    Refresh();
}

void GradientAlpha::ModifyMesh(engine::VertexHelper& vh) {
    if (!IsActive()) return;
    ModifyVertexStream(vh, [this](std::vector<engine::UIVertex>& list) { ModifyVertices(list); });
}

void GradientAlpha::ModifyVertices(std::vector<engine::UIVertex>& list) const {
    if (!IsActive() || list.empty()) return;
    VertexGradient places(list, m_splitTextGradient);
    for (std::size_t i = 0; i < list.size(); ++i) {
        float tV = 0.f, tH = 0.f;
        places.At(i, m_gradientOffsetVertical, m_gradientOffsetHorizontal, tV, tH);
        // The clamp pins a place beyond either end to that end's alpha. With bottom 0.2 and top 1,
        // a tV of 0.5 gives 0.6.
        float vertical = m_alphaBottom + (m_alphaTop - m_alphaBottom) * std::clamp(tV, 0.f, 1.f);
        float horizontal = m_alphaLeft + (m_alphaRight - m_alphaLeft) * std::clamp(tH, 0.f, 1.f);
        float a = std::clamp(static_cast<float>(list[i].color.a) / 255.f * vertical * horizontal, 0.f, 1.f);
        // The fraction is cut, not rounded: alpha 255 with both factors at 0.5 gives 63.75 and is
        // stored as 63.
        list[i].color.a = static_cast<std::uint8_t>(a * 255.f);
    }
}

} // namespace KV
