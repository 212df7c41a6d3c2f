#pragma once
#include <string>

#include "engine/scene/Math.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

// A solid contact as one side sees it: `collider` is the other side.
struct Collision {
    Collider* collider = nullptr;
    Collider* thisCollider = nullptr;
    // Where the two touch, roughly: the midpoint of the nearest points.
    Vector3 point{0.f};
    GameObject* gameObject() const;
    Transform* transform() const;
};

// What a ray cast hit.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{0.f};
    Vector3 normal{0.f};
    float distance = 0.f;
    GameObject* gameObject() const;
    Transform* transform() const;
    // The name of the hit object's layer.
    std::string layerName() const;
};

} // namespace engine
