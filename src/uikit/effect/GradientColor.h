#pragma once
#include <vector>

#include "engine/ui/BaseMeshEffect.h"

namespace KV {

// Multiplies the colour of every vertex of its graphic by a vertical gradient (bottom
// to top) and a horizontal one (left to right), over the whole graphic or, with
// `splitTextGradient`, over each character of a text.
class GradientColor : public engine::ComponentOf<GradientColor, engine::BaseMeshEffect> {
public:
    void Load(const nlohmann::json& properties) override;
    void ModifyMesh(engine::VertexHelper& vh) override;
    // Recolours a triangle stream in place.
    void ModifyVertices(std::vector<engine::UIVertex>& list) const;
    // Has the graphic rebuild its mesh.
    void Refresh();

    const engine::Vector4& colorTop() const { return m_colorTop; }
    void SetColorTop(const engine::Vector4& v) { SetColour(m_colorTop, v); }
    const engine::Vector4& colorBottom() const { return m_colorBottom; }
    void SetColorBottom(const engine::Vector4& v) { SetColour(m_colorBottom, v); }
    const engine::Vector4& colorLeft() const { return m_colorLeft; }
    void SetColorLeft(const engine::Vector4& v) { SetColour(m_colorLeft, v); }
    const engine::Vector4& colorRight() const { return m_colorRight; }
    void SetColorRight(const engine::Vector4& v) { SetColour(m_colorRight, v); }
    // Offsets are kept in [-1, 1].
    float gradientOffsetVertical() const { return m_gradientOffsetVertical; }
    void SetGradientOffsetVertical(float v) { SetOffset(m_gradientOffsetVertical, v); }
    float gradientOffsetHorizontal() const { return m_gradientOffsetHorizontal; }
    void SetGradientOffsetHorizontal(float v) { SetOffset(m_gradientOffsetHorizontal, v); }
    bool splitTextGradient() const { return m_splitTextGradient; }
    void SetSplitTextGradient(bool v);

private:
    void SetColour(engine::Vector4& field, const engine::Vector4& v);
    void SetOffset(float& field, float v);

    engine::Vector4 m_colorTop{1.f};
    engine::Vector4 m_colorBottom{1.f};
    engine::Vector4 m_colorLeft{1.f};
    engine::Vector4 m_colorRight{1.f};
    float m_gradientOffsetVertical = 0.f;
    float m_gradientOffsetHorizontal = 0.f;
    bool m_splitTextGradient = false;
};

} // namespace KV
