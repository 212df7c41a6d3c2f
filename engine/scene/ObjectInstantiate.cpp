/*
 * Routes each way of cloning into SceneManager::Clone, differing just in the arguments. Mode 0
 * keeps the local placement, 1 the world placement, and 2 takes the given position and rotation.
 */
#include "engine/core/Log.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace engine {

// The cloning steps live in SceneManager (a friend of the scene types).
GameObject* Object::Instantiate(const GameObject& original, Transform* parent, bool instantiateInWorldSpace) {
    return SceneManager::Instance().Clone(original, nullptr, parent, instantiateInWorldSpace ? 1 : 0, nullptr, nullptr);
}

GameObject* Object::Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                Transform* parent) {
    // These pointers refer to the caller's arguments, possibly temporaries, so they must not be
    // kept beyond the call.
    return SceneManager::Instance().Clone(original, nullptr, parent, 2, &position, &rotation);
}

GameObject* Object::InstantiateInScene(const GameObject& original, Scene& scene) {
    return SceneManager::Instance().Clone(original, &scene, nullptr, 0, nullptr, nullptr);
}

} // namespace engine
