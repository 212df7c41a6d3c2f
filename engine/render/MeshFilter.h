#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

// The mesh a scene object shows: a shared mesh, or the object's own copy once a
// component gave it one.
class MeshFilter : public ComponentOf<MeshFilter> {
public:
    std::shared_ptr<Mesh> sharedMesh;
    std::shared_ptr<Mesh> mesh;

    // The mesh shown: the object's own when it has one, else the shared one.
    const std::shared_ptr<Mesh>& shown() const { return mesh ? mesh : sharedMesh; }
};

} // namespace engine
