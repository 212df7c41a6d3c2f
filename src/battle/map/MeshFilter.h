#pragma once
#include <memory>

#include "battle/map/EditableMesh.h"
#include "engine/scene/Component.h"

namespace KV {

// The mesh a scene object shows: a shared mesh, or the object's own copy once a
// component gave it one.
class MeshFilter : public engine::ComponentOf<MeshFilter> {
public:
    std::shared_ptr<EditableMesh> sharedMesh;
    std::shared_ptr<EditableMesh> mesh;

    // The mesh shown: the object's own when it has one, else the shared one.
    const std::shared_ptr<EditableMesh>& shown() const { return mesh ? mesh : sharedMesh; }
};

} // namespace KV
