#pragma once
#include "engine/path/IObstacleQuery.h"

namespace engine {

// Answers the graphs' walkability questions from the physics world: a node is blocked
// when an enabled collider on one of the asked layers overlaps its test shape.
// Trigger colliders block only with `hitTriggers`.
class PhysicsObstacleQuery final : public IObstacleQuery {
public:
    bool hitTriggers = false;
    bool IsBlocked(const ObstacleCheck& check) const override;
};

} // namespace engine
