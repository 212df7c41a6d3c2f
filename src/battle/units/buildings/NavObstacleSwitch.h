#pragma once

namespace engine {
class GameObject;
class NavMeshObstacle;
} // namespace engine

namespace KV {

// The navigation-mesh obstacle a building's template carries (towers, walls and camp
// bases): found at the building's view set-up as the first one in its scene object or
// the object's children, switched on and off by the building's SetObstacleEnable and
// SetObstacleFalse (its box goes into the navigation mesh and out again), and forgotten
// when the building goes back to its pool. The templates carry it switched off, and the
// battle switches it off again where it places a building; hand-back leaves it off as
// the template has it, because a box switched on there would stand wherever the pool
// parks the object. Nothing happens for a building without one. Main thread only.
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
