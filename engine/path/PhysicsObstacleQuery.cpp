#include "engine/path/PhysicsObstacleQuery.h"

#include <algorithm>

#include "engine/physics/Physics.h"

namespace engine {

bool PhysicsObstacleQuery::IsBlocked(const ObstacleCheck& c) const {
    if (c.layerMask == 0) return false;
    const auto triggers = hitTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    const float r = std::max(c.diameter * 0.5f, 0.f);
    const float h = std::max(c.height, 0.f);
    const Vector3 up(0.f, 1.f, 0.f);
    switch (c.shape) {
        case ObstacleShape::Point:
            return Physics::CheckSphere(c.position, 0.f, c.layerMask, triggers);
        case ObstacleShape::Sphere:
            return Physics::CheckSphere(c.position, r, c.layerMask, triggers);
        case ObstacleShape::Box:
            return Physics::CheckBox(c.position + up * (h * 0.5f), Vector3(r, h * 0.5f, r), math::Identity(),
                                     c.layerMask, triggers);
        case ObstacleShape::Capsule: {
            // Standing on the node: the core runs from one radius up to one radius below the top.
            const float low = std::min(r, h * 0.5f), high = std::max(h - r, h * 0.5f);
            return Physics::CheckCapsule(c.position + up * low, c.position + up * high, r, c.layerMask, triggers);
        }
    }
    return false;
}

} // namespace engine
