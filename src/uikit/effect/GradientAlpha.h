#pragma once
#include <vector>

#include "engine/ui/BaseMeshEffect.h"

namespace KV {

// The alpha-only form of the colour gradient: multiplies the alpha of every vertex by a
// vertical and a horizontal gradient of alpha values; red, green and blue stay.
class GradientAlpha : public engine::ComponentOf<GradientAlpha, engine::BaseMeshEffect> {
public:
    void Load(const nlohmann::json& properties) override;
    void ModifyMesh(engine::VertexHelper& vh) override;
    void ModifyVertices(std::vector<engine::UIVertex>& list) const;
    void Refresh();

    // Alphas are kept in [0, 1], offsets in [-1, 1].
    float alphaTop() const { return m_alphaTop; }
    void SetAlphaTop(float v) { SetAlpha(m_alphaTop, v); }
    float alphaBottom() const { return m_alphaBottom; }
    void SetAlphaBottom(float v) { SetAlpha(m_alphaBottom, v); }
    float alphaLeft() const { return m_alphaLeft; }
    void SetAlphaLeft(float v) { SetAlpha(m_alphaLeft, v); }
    float alphaRight() const { return m_alphaRight; }
    void SetAlphaRight(float v) { SetAlpha(m_alphaRight, v); }
    float gradientOffsetVertical() const { return m_gradientOffsetVertical; }
    void SetGradientOffsetVertical(float v) { SetOffset(m_gradientOffsetVertical, v); }
    float gradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
    void SetGradientOffsetHorizontal(float v) { SetOffset(m_gradientOffsetHorizontal, v); }
    bool splitTextGradient() const { return m_splitTextGradient; }
    void SetSplitTextGradient(bool v);

private:
    void SetAlpha(float& field, float v);
    void SetOffset(float& field, float v);

    float m_alphaTop = 1.f;
    float m_alphaBottom = 1.f;
    float m_alphaLeft = 1.f;
    float m_alphaRight = 1.f;
    float m_gradientOffsetVertical = 0.f;
    float m_gradientOffsetHorizontal = 0.f;
    bool m_splitTextGradient = false;
};

} // namespace KV
