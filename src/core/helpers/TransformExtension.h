#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/helpers/Direction.h"
#include "engine/scene/Transform.h"

namespace engine {
class GameObject;
}

namespace KV {

// Walks and searches a transform's children, moves single coordinates, and merges
// the meshes under a transform into one object per layer, with the way back.
//
// A mesh holder is an object with a mesh renderer; its mesh is its mesh filter's, or
// the unit cube (the box the views draw) when it has none. Merged positions are baked
// in world space.
struct TransformExtension {
    // Each child in index order; with `isInherit` each child's own children right after it.
    static void DoForEveryChild(engine::Transform* transform, const std::function<void(engine::Transform&)>& action,
                                bool isInherit = true);
    // The direct lookup of `name` (a name or an "a/b" path) first, then the same search
    // under each child in order.
    static engine::Transform* FindInChildren(engine::Transform* trans, std::string_view name);
    static void DestroyChildren(engine::Transform* trans);
    // A copy of the template under `transform` keeping the template's local placement,
    // renamed when a name is given.
    static engine::Transform* AddChildFromPrefab(engine::Transform* transform, const engine::Transform& prefab,
                                                 const std::string& name = {});
    // Whether `trans` lies on the given side of `target`; with `Distance` > 0 the distance
    // along that axis must also be below it.
    static bool IsInDirection(const engine::Transform& trans, const engine::Transform& target, Direction direction,
                              float Distance = -1.f);
    // One world coordinate; nothing is written when the value is about the same.
    static void SetPosX(engine::Transform& transform, float x);
    static void SetPosY(engine::Transform& transform, float y);
    static void SetPosZ(engine::Transform& transform, float z);

    // Merges the mesh holders of `parent` and its active descendants into a new root
    // object "<parent name>_CombineObjcet" at the parent's world placement, with one
    // child per layer (named after the layer, in the order layers first appear) whose
    // renderer casts and receives no shadows. The sources are made inactive. With
    // `isWithTheSameMaterial` a layer's child takes the first holder's material, else
    // one sub-mesh per holder with its own material. An earlier merge of the same
    // parent is destroyed first. Null only for a missing parent.
    static engine::GameObject* Combine(engine::Transform* parent, bool isWithTheSameMaterial = true);
    // Like Combine, but every mesh below `parent` (its own excepted) goes into one
    // sub-mesh on the merged object itself, whose material is a copy of the first one
    // with a texture atlas as "_MainTex": the pieces' main textures laid out in rows, 10
    // pixels apart, shrunk to fit 1,024 x 1,024, and the texture coordinates moved into
    // their piece. The atlas is a layout only (the backends keep no pixels to copy).
    static engine::GameObject* CombineMeshAndMaterial(engine::Transform* parent);
    // Destroys the merged object of `parent` and makes every object under it (and the
    // parent, when the merge switched it off) active again; nothing when it was never merged.
    static void UnCombine(engine::Transform* parent);
    // The merged object of the parent, or null.
    static engine::GameObject* Combined(const engine::Transform* parent);
    // Merges every mesh holder under `transform` (itself included) into one sub-mesh
    // on the transform's own object, with the first holder's material and layer; the
    // sources become inactive and the object active. Nothing without a holder.
    static void CombineMeshesWithSameMaterial(engine::Transform* transform);
    // The same with one sub-mesh and material per source, on the layer "Earth".
    static void CombineMeshesWithDifferentMaterial(engine::Transform* transform);
};

} // namespace KV
