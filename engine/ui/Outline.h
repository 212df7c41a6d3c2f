#pragma once
#include "engine/ui/Shadow.h"

namespace engine {

// Four shadows around the mesh: an outline.
class Outline : public ComponentOf<Outline, Shadow> {
public:
    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace engine
