#pragma once

namespace engine {
class GameObject;
class NavMeshObstacle;
} // namespace engine

namespace KV {

// The navigation-mesh obstacle a building's template carries (towers, walls and camp
// bases): found at the building's view set-up as the first one in its scene object or
// the object's children, switched on and off by the building's SetObstacleEnable and
// SetObstacleFalse (its box goes into the navigation mesh and out again), and switched
// on and forgotten when the building goes back to its pool. Nothing happens for a
// building without one. Main thread only.
class NavObstacleSwitch {
public:
    void Find(engine::GameObject* go);
    void Switch(bool on) const;
    void Forget();
    engine::NavMeshObstacle* Obstacle() const { return obstacle_; }

private:
    engine::NavMeshObstacle* obstacle_ = nullptr;
};

} // namespace KV
