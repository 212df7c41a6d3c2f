#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/TransformExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

// Child searches, turning towards a direction over time, and a search of tagged
// objects in a view cone.
struct CTransformer {
    static engine::Transform* FindChild(engine::Transform* parentTF, std::string_view childName) {
        return TransformExtension::FindInChildren(parentTF, childName);
    }
    template <typename T>
    static T* FindChild(engine::Transform* parentTF, std::string_view childName) {
        engine::Transform* child = FindChild(parentTF, childName);
        return child ? child->gameObject().GetComponent<T>() : nullptr;
    }
    // Turns from the current rotation towards the look rotation of `targetDir` by the
    // factor frame time x `rotateSpeed`.
    static void LookDirection(engine::Transform& currentTF, const engine::Vector3& targetDir, float rotateSpeed);
    static void LookPosition(engine::Transform& currentTF, const engine::Vector3& targetPos, float rotateSpeed);
    // Active objects with any of the tags (tag by tag, in scene order) closer than
    // `distance` and within `angle` / 2 degrees of the forward direction.
    static std::vector<engine::Transform*> CalculateAroundObjects(const engine::Transform& currentTF,
                                                                  const std::vector<std::string>& tags, float distance,
                                                                  float angle);
};

} // namespace KV
