#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Math.h"

namespace engine {

class GameObject;
class Component;
class Scene;
class Transform;

// Base of everything that lives in the scene graph (objects and their components).
// Each carries a life token that Ref<T> watches, so code that keeps a reference can
// ask whether the object still exists after it was destroyed.
class Object {
public:
    virtual ~Object();
    Object& operator=(const Object&) = delete;

    std::uint64_t GetInstanceID() const { return id_; }
    // False from the moment the object is destroyed.
    bool IsAlive() const { return *life_; }

    // Destroys at once (its memory is freed at the end of the frame) or, with a
    // positive delay, after that many seconds of game time. A null object is ignored.
    static void Destroy(GameObject* go, float delay = 0.f);
    static void Destroy(Component* component, float delay = 0.f);
    // Destroys and frees at once. Not for use from inside the object's own callbacks.
    static void DestroyImmediate(GameObject* go);
    // Moves the object's root into the persistent scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* go);

    // A copy of `original` and its whole subtree, with the original's name and
    // settings, then made live (Awake / OnEnable). Under `parent` it keeps the
    // original's local placement, or its world placement with `instantiateInWorldSpace`;
    // without a parent it becomes a root of the active scene at the original's world
    // placement. Templates and live objects can both be cloned.
    static GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                                   bool instantiateInWorldSpace = false);
    // The same at a world position and rotation (then put under `parent`, keeping them).
    static GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                                   Transform* parent = nullptr);

protected:
    Object();
    // A copy is a new object: new id, own life token.
    Object(const Object&);
    void MarkDestroyed() { *life_ = false; }

private:
    template <typename T>
    friend class Ref;
    friend class SceneManager;
    static GameObject* InstantiateInScene(const GameObject& original, Scene& scene);
    std::shared_ptr<bool> life_;
    std::uint64_t id_;
};

} // namespace engine
