#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "core/helpers/Direction.h"
#include "engine/scene/Transform.h"

namespace KV {

// Walks and searches a transform's children and moves single coordinates.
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
};

} // namespace KV
