/*
 * Shows one marker per active unit during placement and removes them when placement ends. Update
 * reacts to the state change, using isUnitsAssignShow_ to act once per change, and
 * RefreshUnitsAssignObject does the building. Two maps keyed by unit id let a refresh reuse
 * existing markers.
 */
#include "battle/core/view/PlacementMarkers.h"

#include <algorithm>

#include "battle/units/base/AUnit.h"
#include "contracts/IBattleManager.h"
#include "core/hub/Source.h"
#include "core/media/GameObjectExtension.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

engine::GameObject* NewMarker() {
    const engine::GameObject* prefab = Source::Find(Source::Battle::AssignPrefabs, PlacementMarkers::Template);
    return prefab ? GameObjectExtension::Clone(prefab) : nullptr;
}

void DestroyAll(PlacementMarkers::MarkerMap& markers) {
    for (auto& [id, marker] : markers)
        if (engine::GameObject* go = marker.get()) GameObjectExtension::Destroy(go, 0.f);
    markers.clear();
}

} // namespace

PlacementMarkers::~PlacementMarkers() { Clear(); }

void PlacementMarkers::RefreshUnitsAssignObject(IBattleManager& manager) {
    if (manager.State() != BattleManagerMode::Set) return;
    for (const auto& [id, unit] : manager.ActiveUnits()) {
        auto* u = dynamic_cast<AUnit*>(unit);
        if (!u || !u->GO()) continue;
        engine::GameObject* marker = nullptr;
        // A reused marker moves from the old map to the cache, so what remains in the old map
        // after the loop belongs to units that no longer qualify.
        if (auto it = UnitsAssignObject_.find(id); it != UnitsAssignObject_.end()) {
            marker = it->second.get();
            UnitsAssignObject_.erase(it);
        }
        // Also replaces a marker whose reference has become empty.
        if (!marker) marker = NewMarker();
        if (!marker) continue;
        const AUnit::Shape& shape = u->UnitShape();
        const float width = static_cast<float>(shape.size());
        // The outer size is the width and the first inner size the depth: 3 columns of 2 cells
        // give the scale (3, 1, 2). An empty shape gives 0 for both.
        const float depth = shape.empty() ? 0.f : static_cast<float>(shape.front().size());
        marker->transform().SetPosition(u->GO()->transform().position());
        marker->transform().SetLocalScale({width, 1.f, depth});
        UnitsAssignObjectCache_[id] = marker;
    }
    DestroyAll(UnitsAssignObject_);
    // DestroyAll has emptied the old map, so the swap leaves an empty cache for the next refresh.
    std::swap(UnitsAssignObject_, UnitsAssignObjectCache_);
}

void PlacementMarkers::Update(IBattleManager& manager) {
    const BattleManagerMode state = manager.State();
    if (state == BattleManagerMode::None) return;
    if (state == BattleManagerMode::Set) {
        // Units that join or move later in the same placement need a direct
        // RefreshUnitsAssignObject call.
        if (isUnitsAssignShow_) return;
        Clear();
        RefreshUnitsAssignObject(manager);
        isUnitsAssignShow_ = true;
    } else if (isUnitsAssignShow_) {
        Clear();
        isUnitsAssignShow_ = false;
    }
}

void PlacementMarkers::Clear() {
    DestroyAll(UnitsAssignObject_);
    DestroyAll(UnitsAssignObjectCache_);
}

} // namespace KV
