#pragma once
#include <vector>

#include "engine/ui/BaseMeshEffect.h"

namespace engine {

// A copy of the mesh behind it, shifted and in one colour.
class Shadow : public ComponentOf<Shadow, BaseMeshEffect> {
public:
    void Load(const nlohmann::json& properties) override;
    void ModifyMesh(VertexHelper& vh) override;

    Vector4 effectColor{0.f, 0.f, 0.f, 0.5f};
    Vector2 effectDistance{1.f, -1.f};
    bool useGraphicAlpha = true;

protected:
    // Adds a shifted copy of the first `count` vertices of `stream`.
    void AddCopy(std::vector<UIVertex>& stream, std::size_t count, Vector2 offset) const;
};

} // namespace engine

#include "engine/ui/Outline.h"
