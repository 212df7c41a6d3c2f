#pragma once
#include <cstdint>
#include <vector>

#include "engine/path/IObstacleQuery.h"
#include "engine/physics/Shape.h"

namespace engine {

// Answers the graphs' walkability questions from the physics world: a node is blocked
// when an enabled collider on one of the asked layers overlaps its test shape.
// Trigger colliders block only with `hitTriggers`. Within a batch the colliders that
// reach into the batch's area are gathered once and the questions are answered from
// that list; colliders must not move during a batch.
class PhysicsObstacleQuery final : public IObstacleQuery {
public:
    bool hitTriggers = false;
    // The shape a check tests, standing on its position.
    static Shape TestShape(const ObstacleCheck& check);
    bool IsBlocked(const ObstacleCheck& check) const override;
    void BeginBatch(const Bounds& area, std::uint32_t layerMask) override;
    void EndBatch() override;

private:
    struct Candidate {
        Shape shape;
        Bounds bounds;
        int layer;
    };
    bool batching_ = false;
    std::uint32_t batchMask_ = 0;
    std::vector<Candidate> candidates_;
};

} // namespace engine
