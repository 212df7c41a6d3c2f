#pragma once
#include "engine/ui/BaseMeshEffect.h"

namespace KV {

// Gives every vertex of its graphic a colour from a vertical two-colour gradient over
// the whole graphic (bottom to top). A graphic of no height takes the bottom colour.
class UITextGradient : public engine::ComponentOf<UITextGradient, engine::BaseMeshEffect> {
public:
    void Load(const nlohmann::json& properties) override;
    void ModifyMesh(engine::VertexHelper& vh) override;

    engine::Color32 topColor;
    engine::Color32 bottomColor;
};

} // namespace KV
