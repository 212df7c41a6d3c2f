/*
 * Keeps one thin pooled capsule per creature as an obstacle for path finding. Requests arrive by
 * unit id in an add list and a remove list, each under its own lock, and UpdateAbs swaps them out
 * and applies them once a step: removals, then moves, then additions. Each change is counted in
 * the active path service at once, but the graph is flushed only at the start of the next
 * UpdateAbs. At shutdown PlanToRemoveAll copies the boxes into a timer, which updates the graph
 * there after the collections are gone.
 */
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
    // Extents are half sizes, so 0.5 more on each gives the full unit: a half width of 0.01
    // becomes 0.51.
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
        // The last request wins. A removal followed by a registration before the next UpdateAbs
        // leaves just the add entry, which is skipped there because the obstacle still exists. The
        // two locks are taken one after the other, never nested.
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

engine::PathService* UnitTileMapManager::CountingService(engine::PathService* active) {
    // countedIn_ is a plain pointer, so it counts only while countedLife_ is alive. A new service
    // at the same address as a dead one is therefore still seen as a change, and the obstacles are
    // counted again.
    engine::PathService* held = countedLife_.expired() ? nullptr : countedIn_;
    if (held == active) return active;
    // Another service took over: the obstacles are counted there from now on.
    if (held)
        for (const auto& [id, collider] : UnitAbsCollection) held->RemoveCounted(id);
    countedIn_ = active;
    countedLife_ = active ? active->lifetime() : std::weak_ptr<void>();
    if (active)
        for (const auto& [id, collider] : UnitAbsCollection) Count(active, id, collider);
    return active;
}

void UnitTileMapManager::Count(engine::PathService* path, std::uint64_t id, const engine::CapsuleCollider* collider) {
    if (!path) return;
    if (!collider || !collider->isActiveAndEnabled()) {
        // A missing or disabled collider must not go on blocking nodes, so its count is withdrawn
        // instead of placed.
        path->RemoveCounted(id);
        return;
    }
    path->PlaceCounted(id, collider->CachedWorldShape(), collider->layer());
}

void UnitTileMapManager::Uncount(std::uint64_t id) {
    // The lifetime is tested first because countedIn_ may still hold the address of a service that
    // is gone.
    if (!countedLife_.expired() && countedIn_) countedIn_->RemoveCounted(id);
}

void UnitTileMapManager::UpdateAbs() {
    engine::PathService* path = CountingService(engine::PathService::Active());
    // Changes of the last step reach the graph now: the obstacles are counted on the
    // graph's nodes as they are placed, and the nodes whose count crossed zero since
    // take their walkability in this flush.
    bool issued = false;
    if (!ToAddObsInstanceIDs.empty()) {
        for (std::uint64_t id : ToAddObsInstanceIDs)
            if (ObstacleOf(id) && path) issued = true;
        ToAddObsInstanceIDs.clear();
    }
    // Just whether this list is empty matters here; the boxes themselves are read by
    // PlanToRemoveAll.
    if (!ToRemoveObsBounds.empty()) {
        ToRemoveObsBounds.clear();
        issued = path != nullptr;
    }
    if (issued) {
        path->QueueCountedUpdate();
        path->FlushGraphUpdates();
    }

    {
        std::lock_guard lock(removeFromAbsMapLockObj);
        std::swap(toRemoveUnitFromAbsMap, toRemove2UnitFromAbsMap);
    }
    for (std::uint64_t id : toRemove2UnitFromAbsMap) {
        engine::CapsuleCollider* collider = ObstacleOf(id);
        if (!collider) continue;
        // The box has to be read before the object goes back to the pool and the collider leaves
        // the collection.
        ToRemoveObsBounds.push_back(Widened(collider->bounds()));
        Uncount(id);
        GOPool::Recycle(&collider->gameObject());
        UnitAbsCollection.erase(id);
        UnitAbsPosCollection.erase(id);
    }
    toRemove2UnitFromAbsMap.clear();

    IBattleManager* battle = Battle();
    for (const auto& [id, collider] : UnitAbsCollection) {
        if (!battle || !battle->ActiveUnits().contains(id)) continue;
        const IMapEffectUnit* unit = FindUnit(id);
        // The obstacle of a dead unit stays where it is until its removal is requested.
        if (!unit || !unit->IsAlive()) continue;
        const glm::vec3 pivot = unit->PivotPosition();
        const glm::vec3 d = UnitAbsPosCollection[id] - pivot;
        // Offsets on the three axes are summed: 0.1 and 0.05 make 0.15 and leave the obstacle
        // alone, 0.15 and 0.1 make 0.25 and move it. Small shifts thus cause no graph work.
        if (std::fabs(d.x) + std::fabs(d.y) + std::fabs(d.z) < 0.2f) continue;
        ToRemoveObsBounds.push_back(Widened(collider->bounds()));
        const glm::vec3 to(pivot.x, ObstacleHeight(*unit), pivot.z);
        collider->gameObject().transform().SetPosition(to);
        UnitAbsPosCollection[id] = to;
        Count(path, id, collider);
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
        // A negative index means the name gave no layer, and the object keeps the one it has.
        if (layer >= 0) go->SetLayer(layer);
        const glm::vec3 position = unit->Position();
        const glm::vec3 at(position.x, ObstacleHeight(*unit), position.z);
        go->transform().SetPosition(at);
        auto* collider = go->GetOrAddComponent<engine::CapsuleCollider>();
        collider->SetCenter(glm::vec3(0.f, 1.f, 0.f));
        collider->SetRadius(0.01f);
        collider->SetHeight(2.f);
        UnitAbsCollection[id] = collider;
        UnitAbsPosCollection[id] = at;
        Count(path, id, collider);
        ToAddObsInstanceIDs.push_back(id);
    }
    toAdd2UnitToAbsMap.clear();
}

void UnitTileMapManager::PlanToRemoveAll() {
    std::vector<engine::Bounds> bounds;
    for (const auto& [id, collider] : UnitAbsCollection)
        if (collider) bounds.push_back(Widened(collider->bounds()));
    bounds.insert(bounds.end(), ToRemoveObsBounds.begin(), ToRemoveObsBounds.end());
    // The boxes move into the callback, which holds nothing of this map, so it can run after
    // Shutdown has cleared everything.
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
