#pragma once
#include <array>

#include "engine/ui/BaseMeshEffect.h"

namespace KV {

// A four-colour gradient over a graphic: colour one at the top left, two at the top
// right, three at the bottom left and four at the bottom right, blended across the
// graphic and multiplied into its vertex colours. The rotation (degrees, counter-
// clockwise) turns the gradient around the graphic's centre.
class UIGradient : public engine::ComponentOf<UIGradient, engine::BaseMeshEffect> {
public:
    void Load(const nlohmann::json& properties) override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    float rotation() const { return rotation_; }
    void SetRotation(float degrees);
    // Colours are numbered 1 to 4.
    const engine::Vector4& color(int number) const;
    void SetColor(int number, const engine::Vector4& value);

private:
    float rotation_ = 0.f;
    std::array<engine::Vector4, 4> colors_{engine::Vector4(1.f), engine::Vector4(1.f), engine::Vector4(1.f),
                                           engine::Vector4(1.f)};
};

} // namespace KV
