/*
 * Looks up a navigation obstacle under a scene object, keeps a plain pointer to it and toggles it,
 * doing nothing when none was found.
 */
#include "battle/units/buildings/NavObstacleSwitch.h"

#include "engine/nav/NavMeshObstacle.h"
#include "engine/scene/GameObject.h"

namespace KV {

void NavObstacleSwitch::Find(engine::GameObject* go) {
    obstacle_ = go ? go->GetComponentInChildren<engine::NavMeshObstacle>(true) : nullptr;
}

void NavObstacleSwitch::Switch(bool on) const {
    if (obstacle_) obstacle_->SetEnabled(on);
}

void NavObstacleSwitch::Forget() {
    // Comes before the pointer is cleared, because Switch has no effect once it is null.
    Switch(false);
    obstacle_ = nullptr;
}

} // namespace KV
