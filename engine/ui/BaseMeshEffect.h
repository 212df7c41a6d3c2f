#pragma once
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Graphic;

// A component that changes the mesh of the graphic on its object each time the mesh is
// rebuilt. Does nothing while not active and enabled.
class BaseMeshEffect : public UIBehaviour {
public:
    virtual void ModifyMesh(VertexHelper& vh) = 0;
    Graphic* graphic() const;

protected:
    BaseMeshEffect() = default;
    BaseMeshEffect(const BaseMeshEffect&) = default;
    void OnEnable() override;
    void OnDisable() override;
};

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

// Four shadows around the mesh: an outline.
class Outline : public ComponentOf<Outline, Shadow> {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace engine
