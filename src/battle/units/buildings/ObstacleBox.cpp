#include "battle/units/buildings/ObstacleBox.h"

#include "battle/map/UnitTileMapManager.h"
#include "core/hub/qo_Timer.h"
#include "core/media/GOPool.h"
#include "engine/path/PathService.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Object.h"

namespace KV {

ObstacleBox::~ObstacleBox() {
    if (engine::GameObject* go = box_.get()) engine::Object::Destroy(go);
}

void ObstacleBox::Place(const engine::Vector3& pivot, const engine::Vector3& centre, const engine::Vector3& size) {
    if (engine::GameObject* held = box_.get()) {
        const auto* box = held->GetComponent<engine::BoxCollider>();
        Remove(box ? box->size() : size);
    }
    engine::GameObject* go = GOPool::Create(std::string(UnitTileMapManager::ObstacleName));
    if (!go) return;
    const int layer = engine::LayerMask::NameToLayer(Layer);
    if (layer >= 0) go->SetLayer(layer);
    go->transform().SetPosition({pivot.x, 0.f, pivot.z});
    auto* collider = go->GetOrAddComponent<engine::BoxCollider>();
    collider->SetCenter(centre);
    collider->SetSize(size);
    collider->SetEnabled(true);
    box_ = engine::Ref<engine::GameObject>(go);
    UpdateGraphsNextTick(collider->bounds());
}

void ObstacleBox::Remove(const engine::Vector3& updateSize) {
    engine::GameObject* go = box_.get();
    box_ = {};
    if (!go) return;
    if (const auto* collider = go->GetComponent<engine::BoxCollider>())
        UpdateGraphsNextTick(engine::Bounds(collider->bounds().center, updateSize));
    engine::Object::Destroy(go);
}

bool ObstacleBox::Has() const { return box_.get() != nullptr; }

engine::GameObject* ObstacleBox::Object() const { return box_.get(); }

void ObstacleBox::UpdateGraphsNextTick(const engine::Bounds& bounds) {
    qo_Timer::NextFrameExecute(qo_Timer::Callback(
        [bounds] {
            if (engine::PathService* paths = engine::PathService::Active()) paths->UpdateGraphs(bounds);
        },
        "ObstacleBox.UpdateGraphs"));
}

} // namespace KV
