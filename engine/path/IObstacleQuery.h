#pragma once
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/scene/Bounds.h"

namespace engine {

// The shape tested at a node when a graph decides whether the node is walkable.
enum class ObstacleShape {
    Point,    // the node position alone
    Sphere,   // a ball of `diameter` at the node position
    Box,      // an upright box `diameter` wide and deep and `height` tall, standing on the node
    Capsule,  // an upright capsule `diameter` thick and `height` tall, standing on the node
};

// One walkability question: is this shape at this place blocked by anything on these layers?
struct ObstacleCheck {
    ObstacleShape shape = ObstacleShape::Capsule;
    glm::vec3 position{0.f};  // the foot of the shape (the node position plus the graph's offset)
    float diameter = 1.f;
    float height = 2.f;
    std::uint32_t layerMask = 0;  // bit n set: colliders on layer n block
};

// Answers the graphs' walkability questions from whatever holds the obstacles
// (the physics world in the game, a fake in tests).
class IObstacleQuery {
public:
    virtual ~IObstacleQuery() = default;
    virtual bool IsBlocked(const ObstacleCheck& check) const = 0;

    // A graph brackets a run of questions whose shapes all lie inside `area` and ask
    // for no layer outside `layerMask`, so that a query may gather its candidates once.
    virtual void BeginBatch(const Bounds& /*area*/, std::uint32_t /*layerMask*/) {}
    virtual void EndBatch() {}
};

} // namespace engine
