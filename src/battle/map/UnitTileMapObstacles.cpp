#include <cmath>

#include "contracts/IMapEffectUnit.h"
#include "battle/map/UnitTileMapManager.h"
#include "core/hub/qo_Timer.h"
#include "core/media/GOPool.h"
#include "engine/path/PathService.h"
#include "engine/physics/Colliders.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {

// A box the obstacle left: its collider's box, 1 wider along x and z.
engine::Bounds Widened(const engine::Bounds& bounds) {
    engine::Bounds wide = bounds;
    wide.extents.x += 0.5f;
    wide.extents.z += 0.5f;
    return wide;
}

float ObstacleHeight(const IMapEffectUnit& unit) { return unit.IsFlyCreature() ? 2.3f : 0.f; }

} // namespace

void UnitTileMapManager::RegisterUnitToAbs(const IMapEffectUnit* aUnit) {
    if (!aUnit || isDisposed_.load()) return;
    const std::uint64_t id = aUnit->MapUniqueID();
    {
        std::lock_guard lock(addToAbsMapLockObj);
        AddUnique(toAddUnitToAbsMap, id);
    }
    std::lock_guard lock(removeFromAbsMapLockObj);
    RemoveId(toRemoveUnitFromAbsMap, id);
}

void UnitTileMapManager::RemoveUnitFromAbs(const IMapEffectUnit* aUnit) {
    if (!aUnit || isDisposed_.load()) return;
    const std::uint64_t id = aUnit->MapUniqueID();
    {
        std::lock_guard lock(addToAbsMapLockObj);
        RemoveId(toAddUnitToAbsMap, id);
    }
    std::lock_guard lock(removeFromAbsMapLockObj);
    AddUnique(toRemoveUnitFromAbsMap, id);
}

engine::CapsuleCollider* UnitTileMapManager::ObstacleOf(std::uint64_t uniqueId) const {
    const auto it = UnitAbsCollection.find(uniqueId);
    return it == UnitAbsCollection.end() ? nullptr : it->second;
}

void UnitTileMapManager::UpdateAbs() {
    engine::PathService* path = engine::PathService::Active();
    // Changes of the last step reach the graph now.
    bool issued = false;
    if (!ToAddObsInstanceIDs.empty()) {
        for (std::uint64_t id : ToAddObsInstanceIDs) {
            engine::CapsuleCollider* collider = ObstacleOf(id);
            if (!collider || !path) continue;
            path->UpdateGraphs(collider->bounds());
            issued = true;
        }
        ToAddObsInstanceIDs.clear();
    }
    if (!ToRemoveObsBounds.empty()) {
        if (path)
            for (const engine::Bounds& bounds : ToRemoveObsBounds) path->UpdateGraphs(bounds);
        ToRemoveObsBounds.clear();
        if (path) path->FlushGraphUpdates();
    } else if (issued) {
        path->FlushGraphUpdates();
    }

    {
        std::lock_guard lock(removeFromAbsMapLockObj);
        std::swap(toRemoveUnitFromAbsMap, toRemove2UnitFromAbsMap);
    }
    for (std::uint64_t id : toRemove2UnitFromAbsMap) {
        engine::CapsuleCollider* collider = ObstacleOf(id);
        if (!collider) continue;
        ToRemoveObsBounds.push_back(Widened(collider->bounds()));
        GOPool::Recycle(&collider->gameObject());
        UnitAbsCollection.erase(id);
        UnitAbsPosCollection.erase(id);
    }
    toRemove2UnitFromAbsMap.clear();

    IBattleManager* battle = Battle();
    for (const auto& [id, collider] : UnitAbsCollection) {
        if (!battle || !battle->ActiveUnits().contains(id)) continue;
        const IMapEffectUnit* unit = FindUnit(id);
        if (!unit || !unit->IsAlive()) continue;
        const glm::vec3 pivot = unit->PivotPosition();
        const glm::vec3 d = UnitAbsPosCollection[id] - pivot;
        if (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) < 0.2f) continue;
        ToRemoveObsBounds.push_back(Widened(collider->bounds()));
        const glm::vec3 to(pivot.x, ObstacleHeight(*unit), pivot.z);
        collider->gameObject().transform().SetPosition(to);
        UnitAbsPosCollection[id] = to;
        ToAddObsInstanceIDs.push_back(id);
    }

    {
        std::lock_guard lock(addToAbsMapLockObj);
        std::swap(toAddUnitToAbsMap, toAdd2UnitToAbsMap);
    }
    for (std::uint64_t id : toAdd2UnitToAbsMap) {
        if (!battle || !battle->ActiveUnits().contains(id) || UnitAbsCollection.contains(id)) continue;
        const IMapEffectUnit* unit = FindUnit(id);
        if (!unit || unit->MapUnitType() != UnitType::Creature) continue;
        engine::GameObject* go = GOPool::Create(std::string(ObstacleName));
        if (!go) continue;
        const int layer = engine::LayerMask::NameToLayer(unit->IsFlyCreature() ? "AirObstacleUnitMask" : "ObstacleUnitMask");
        if (layer >= 0) go->SetLayer(layer);
        const glm::vec3 position = unit->Position();
        const glm::vec3 at(position.x, ObstacleHeight(*unit), position.z);
        go->transform().SetPosition(at);
        auto* collider = go->GetOrAddComponent<engine::CapsuleCollider>();
        collider->center = glm::vec3(0.f, 1.f, 0.f);
        collider->radius = 0.01f;
        collider->height = 2.f;
        UnitAbsCollection[id] = collider;
        UnitAbsPosCollection[id] = at;
        ToAddObsInstanceIDs.push_back(id);
    }
    toAdd2UnitToAbsMap.clear();
}

void UnitTileMapManager::PlanToRemoveAll() {
    std::vector<engine::Bounds> bounds;
    for (const auto& [id, collider] : UnitAbsCollection)
        if (collider) bounds.push_back(Widened(collider->bounds()));
    bounds.insert(bounds.end(), ToRemoveObsBounds.begin(), ToRemoveObsBounds.end());
    qo_Timer::In(0.f, [bounds = std::move(bounds)]() mutable { RemoveAllObsFun(bounds); });
}

void UnitTileMapManager::RemoveAllObsFun(std::vector<engine::Bounds>& boundsList) {
    if (boundsList.empty()) return;
    engine::PathService* path = engine::PathService::Active();
    if (!path) return;
    for (const engine::Bounds& bounds : boundsList) path->UpdateGraphs(bounds);
    path->FlushGraphUpdates();
    boundsList.clear();
}

} // namespace KV
