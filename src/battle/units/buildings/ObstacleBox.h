#pragma once
#include "engine/scene/Bounds.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KV {

// The box a building puts into the path graphs: an empty object on the ground obstacle
// layer with a box collider, placed under the building's pivot. The graphs are updated
// over the box on the next timer tick after it is placed and after it is taken away.
// Main thread only.
class ObstacleBox {
public:
    static constexpr const char* Layer = "ObstacleUnitMask";

    ObstacleBox() = default;
    ObstacleBox(const ObstacleBox&) = delete;
    ObstacleBox& operator=(const ObstacleBox&) = delete;
    ~ObstacleBox();

    // A box already held is taken away first, so a building never holds two.
    void Place(const engine::Vector3& pivot, const engine::Vector3& centre, const engine::Vector3& size);
    // The graphs are updated over the box's bounds resized to `updateSize` around their
    // centre; the box object goes at once. Nothing without a box.
    void Remove(const engine::Vector3& updateSize);
    bool Has() const;
    engine::GameObject* Object() const;

    // Queues a graph update over the bounds on the next timer tick.
    static void UpdateGraphsNextTick(const engine::Bounds& bounds);

private:
    engine::Ref<engine::GameObject> box_;
};

} // namespace KV
