/*
 * Looks up the object, transform and layer name through the collider pointer at each call, so the
 * collider must still exist then; a result without one yields null pointers and an empty name.
 */
#include "engine/physics/Collision.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"

namespace engine {

GameObject* Collision::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* Collision::transform() const { return collider ? &collider->transform() : nullptr; }

GameObject* RaycastHit::gameObject() const { return collider ? &collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? &collider->transform() : nullptr; }
std::string RaycastHit::layerName() const {
    return collider ? LayerMask::LayerToName(collider->gameObject().layer()) : std::string();
}

} // namespace engine
