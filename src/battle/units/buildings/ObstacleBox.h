#pragma once
#include "engine/scene/Bounds.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KV {

// The box a building puts into the path graphs: an empty object on the ground obstacle
// layer with a box collider over the building's footprint. The graphs are updated over
// the box on the next timer tick after it is placed and after it is taken away.
// Main thread only.
class ObstacleBox {
public:
    static constexpr const char* Layer = "ObstacleUnitMask";
    // How far the box keeps inside each edge of the footprint: more than the reach of the
    // battle graph's node test (a capsule of radius 0.25), so a node on the footprint's
    // edge, half in a neighbouring cell, stays open, and less than the half-node
    // (0.5) at which the graph's nodes inside the footprint lie.
    static constexpr float EdgeInset = 0.3f;

    ObstacleBox() = default;
    ObstacleBox(const ObstacleBox&) = delete;
    ObstacleBox& operator=(const ObstacleBox&) = delete;
    ~ObstacleBox();

    // A box over the footprint's ground area (world bounds; its height is not used),
    // kept `EdgeInset` inside each edge, one unit high from the ground. A box already
    // held is taken away first, so a building never holds two.
    void Place(const engine::Bounds& footprint);
    // The graphs are updated over the box's bounds; the box object goes at once.
    // Nothing without a box.
    void Remove();
    bool Has() const;
    engine::GameObject* Object() const;

    // Queues a graph update over the bounds on the next timer tick.
    static void UpdateGraphsNextTick(const engine::Bounds& bounds);

private:
    engine::Ref<engine::GameObject> box_;
};

} // namespace KV
