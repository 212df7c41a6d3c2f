/*
 * Turns each obstacle check into a physics shape and tests it for overlap. Between BeginBatch and
 * EndBatch the test runs over a gathered list of candidates; otherwise, or when a check asks for a
 * layer the batch did not gather, it goes to the physics world.
 */
#include "engine/path/PhysicsObstacleQuery.h"

#include <algorithm>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"

namespace engine {
// Sphere and point are centred on the position, while box and capsule rise from it.
Shape PhysicsObstacleQuery::TestShape(const ObstacleCheck& c) {
    const float r = std::max(c.diameter * 0.5f, 0.f);
    const float h = std::max(c.height, 0.f);
    const Vector3 up(0.f, 1.f, 0.f);
    switch (c.shape) {
        case ObstacleShape::Point: return Shape::Sphere(c.position, 0.f);
        case ObstacleShape::Sphere: return Shape::Sphere(c.position, r);
        case ObstacleShape::Box:
            return Shape::Box(c.position + up * (h * 0.5f), Vector3(r, h * 0.5f, r), math::Identity());
        case ObstacleShape::Capsule: {
            // The core runs from one radius up to one radius below the top.
            const float low = std::min(r, h * 0.5f), high = std::max(h - r, h * 0.5f);
            // Diameter 1 and height 2 give a core from 0.5 to 1.5. With height 0.6 both ends meet
            // at 0.3, leaving a sphere of radius 0.5.
            return Shape::Capsule(c.position + up * low, c.position + up * high, r);
        }
    }
    return Shape::Sphere(c.position, 0.f);
}

bool PhysicsObstacleQuery::IsBlocked(const ObstacleCheck& c) const {
    if (c.layerMask == 0) return false;
    const Shape shape = TestShape(c);
    // Only layers are compared, not the area: a check made during a batch must lie within the
    // batch's area, or colliders outside it are missed.
    if (batching_ && (c.layerMask & ~batchMask_) == 0) {
        const Bounds b = shape.bounds();
        return std::any_of(candidates_.begin(), candidates_.end(), [&](const Candidate& k) {
            return ((c.layerMask >> k.layer) & 1u) && k.bounds.Intersects(b) && shapes::Overlap(shape, k.shape);
        });
    }
    const auto triggers = hitTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    return !Physics::Overlap(shape, c.layerMask, triggers).empty();
}

void PhysicsObstacleQuery::BeginBatch(const Bounds& area, std::uint32_t layerMask) {
    candidates_.clear();
    batching_ = true;
    batchMask_ = layerMask;
    if (layerMask == 0) return;
    // Read once here, so changing `hitTriggers` during a batch does not alter the list.
    const auto triggers = hitTriggers ? QueryTriggerInteraction::Collide : QueryTriggerInteraction::Ignore;
    for (Collider* c : Physics::Overlap(Shape::Box(area.center, area.extents, math::Identity()), layerMask, triggers)) {
        candidates_.push_back(Candidate{c->CachedWorldShape(), c->CachedBounds(), c->layer()});
    }
}

void PhysicsObstacleQuery::EndBatch() {
    batching_ = false;
    candidates_.clear();
}

} // namespace engine
