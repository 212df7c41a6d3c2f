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

} // namespace engine

// The shadow kinds, for those who include the base only.
#include "engine/ui/Shadow.h"
