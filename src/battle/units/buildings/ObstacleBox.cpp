/*
 * Keeps one collider box over a building's footprint. Place first drops a held box through Remove,
 * then creates and sizes a new object and queues a graph update over it. Remove queues the same
 * update over the area being freed.
 */
#include "battle/units/buildings/ObstacleBox.h"

#include <algorithm>

#include "battle/map/UnitTileMapManager.h"
#include "core/hub/qo_Timer.h"
#include "core/media/GOPool.h"
#include "engine/path/PathService.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"

namespace KV {

// Unlike Remove, queues no graph update.
ObstacleBox::~ObstacleBox() {
    if (engine::GameObject* go = box_.get()) engine::Object::Destroy(go);
}

void ObstacleBox::Place(const engine::Bounds& footprint) {
    Remove();
    engine::GameObject* go = GOPool::Create(std::string(UnitTileMapManager::ObstacleName));
    if (!go) return;
    const int layer = engine::LayerMask::NameToLayer(Layer);
    // A negative index means no such layer exists; the object then keeps the layer it has.
    if (layer >= 0) go->SetLayer(layer);
    const engine::Vector3 centre = footprint.center;
    const engine::Vector3 size = footprint.size();
    go->transform().SetPosition({centre.x, 0.f, centre.z});
    auto* collider = go->GetOrAddComponent<engine::BoxCollider>();
    collider->SetCenter({0.f, 0.5f, 0.f});
    // A 2 by 3 footprint gives 1.4 by 2.4; one 0.5 wide would give -0.1, so 0.01 is used.
    collider->SetSize({std::max(size.x - 2.f * EdgeInset, 0.01f), 1.f, std::max(size.z - 2.f * EdgeInset, 0.01f)});
    collider->SetEnabled(true);
    box_ = engine::Ref<engine::GameObject>(go);
    UpdateGraphsNextTick(collider->bounds());
}

void ObstacleBox::Remove() {
    engine::GameObject* go = box_.get();
    box_ = {};
    if (!go) return;
    // The bounds are read before the destruction, while the collider still exists.
    if (const auto* collider = go->GetComponent<engine::BoxCollider>()) UpdateGraphsNextTick(collider->bounds());
    engine::Object::Destroy(go);
}

bool ObstacleBox::Has() const { return box_.get() != nullptr; }

engine::GameObject* ObstacleBox::Object() const { return box_.get(); }

void ObstacleBox::UpdateGraphsNextTick(const engine::Bounds& bounds) {
    // Captured by value, since the collider may be gone by the next tick.
    qo_Timer::NextFrameExecute(qo_Timer::Callback(
        [bounds] {
            if (engine::PathService* paths = engine::PathService::Active()) paths->UpdateGraphs(bounds);
        },
        "ObstacleBox.UpdateGraphs"));
}

} // namespace KV
