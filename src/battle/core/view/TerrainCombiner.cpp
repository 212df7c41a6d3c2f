/*
 * Moves terrain units under one parent object per group, merges each group's meshes, and undoes
 * both on request. FindRoots looks up the scene objects that the merges attach to.
 * CombineAllUnitsCanBeCombined picks the groups and hands each to CombineUnitGroup, which files
 * the parent and the merged object in two maps under the same unit id. UnCombinedAllCombinedUnits
 * takes the ids noted by that pass and undoes them one by one. The earth merge has its own
 * reference and stays out of both maps.
 */
#include "battle/core/view/TerrainCombiner.h"

#include <string>
#include <typeinfo>

#include "battle/core/view/GrassPress.h"
#include "battle/units/buildings/AEvaPlus.h"
#include "contracts/IBattleManager.h"
#include "core/helpers/TransformExtension.h"
#include "core/media/GOPool.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

// Compares the dynamic type, so a unit of a class derived from Kind does not match, as it would
// with dynamic_cast. Null gives false.
template <typename Kind>
bool Exactly(IUnit* unit) {
    return unit && typeid(*unit) == typeid(Kind);
}

} // namespace

void TerrainCombiner::FindRoots() {
    SceneEvaTF_ = engine::GameObject::Find("SceneEva");
    EarthParent_ = engine::GameObject::Find("Earth");
    CombineUnitsParent_ = engine::GameObject::Find(GroupsRoot);
}

engine::Transform* TerrainCombiner::CombineUnitsParent() const {
    engine::GameObject* root = CombineUnitsParent_.get();
    return root ? &root->transform() : nullptr;
}

void TerrainCombiner::CombineAllUnitsCanBeCombined() {
    // Starts an empty id list and marks that a pass has run; without a list
    // UnCombinedAllCombinedUnits stops early.
    allCombinedUnitIDs_.emplace();
    const std::vector<IUnit*>& corners = manager_.WaterCorners();
    if (!corners.empty() && corners.front()) {
        const std::int32_t id = corners.front()->VO().ID;
        if (engine::GameObject* combined = CombineUnitGroup(id, corners)) {
            glm::vec3 scale = combined->transform().localScale();
            // Only the height shrinks: a y scale of 1 becomes 0.8 while x and z stay.
            scale.y *= WaterHeightScale;
            combined->transform().SetLocalScale(scale);
        }
        // Noted even when no merged object came back, because the group's parent may exist and
        // still has to be undone.
        allCombinedUnitIDs_->push_back(id);
    }
    std::vector<IUnit*> grass, stones;
    for (IUnit* unit : manager_.EvaPlugUnits().Values()) {
        if (Exactly<Grass>(unit)) grass.push_back(unit);
        else if (Exactly<Stone>(unit)) stones.push_back(unit);
    }
    if (!grass.empty()) {
        const std::int32_t id = grass.front()->VO().ID;
        engine::GameObject* combined = CombineUnitGroup(id, grass);
        engine::Renderer* renderer = combined ? combined->GetComponentInChildren<engine::Renderer>(true) : nullptr;
        // The press gets null when the merge gave no object or no renderer, so it keeps no
        // material from an earlier field.
        grass_.SetMaterial(renderer ? renderer->material() : nullptr);
        allCombinedUnitIDs_->push_back(id);
    }
    if (!stones.empty()) {
        const std::int32_t id = stones.front()->VO().ID;
        CombineUnitGroup(id, stones);
        allCombinedUnitIDs_->push_back(id);
    }
}

engine::GameObject* TerrainCombiner::CombineUnitGroup(std::int32_t unitId, const std::vector<IUnit*>& units) {
    if (units.empty()) return nullptr;
    // A second parent under the same id would overwrite the map entry, and the first group could
    // no longer be undone.
    if (CombinedUnitsParentTFs_.count(unitId)) {
        engine::log::Warning("TerrainCombiner: unit group {} is combined already; left as it is", unitId);
        return nullptr;
    }
    if (!CombineUnitsParent_) {
        CombineUnitsParent_ = engine::GameObject::Create(GroupsRoot);
    }
    engine::GameObject* group = engine::GameObject::Create("unitID --> " + std::to_string(unitId), CombineUnitsParent());
    // Filed before the merge, so UnCombineUnitGroup finds the parent even if Combine returns null.
    CombinedUnitsParentTFs_[unitId] = group;
    for (IUnit* unit : units) {
        auto* u = dynamic_cast<AUnit*>(unit);
        if (u && u->GO()) u->GO()->transform().SetParent(&group->transform(), true);
    }
    engine::GameObject* combined = TransformExtension::Combine(&group->transform(), true);
    CombinedUnitsGOs_[unitId] = combined;
    return combined;
}

void TerrainCombiner::UnCombineUnitGroup(std::int32_t unitId) {
    auto it = CombinedUnitsParentTFs_.find(unitId);
    if (it == CombinedUnitsParentTFs_.end()) return;
    if (engine::GameObject* group = it->second.get()) {
        engine::Transform& tf = group->transform();
        TransformExtension::UnCombine(&tf);
        engine::Transform& pool = GOPool::PoolParentTF();
        // Child 0 is taken each time because a moved child leaves the list. A refused move ends
        // the loop, which would otherwise never finish. The units' objects go to the pool before
        // the group is destroyed.
        while (tf.childCount() > 0) {
            if (!tf.GetChild(0)->SetParent(&pool, true)) break;
        }
        engine::Object::Destroy(group);
    }
    CombinedUnitsParentTFs_.erase(it);
    if (auto go = CombinedUnitsGOs_.find(unitId); go != CombinedUnitsGOs_.end()) {
        if (engine::GameObject* combined = go->second.get()) engine::Object::Destroy(combined);
        CombinedUnitsGOs_.erase(go);
    }
}

void TerrainCombiner::UnCombinedAllCombinedUnits() {
    grass_.Drop();
    if (!allCombinedUnitIDs_) return;
    // The list is moved out and the optional cleared before the loop, so a repeated call finds
    // nothing to undo.
    const std::vector<std::int32_t> ids = std::move(*allCombinedUnitIDs_);
    allCombinedUnitIDs_.reset();
    for (std::int32_t id : ids) UnCombineUnitGroup(id);
}

void TerrainCombiner::CombineEarth() {
    engine::GameObject* earth = EarthParent_.get();
    if (!earth) return;
    engine::GameObject* combined = TransformExtension::Combine(&earth->transform(), true);
    if (engine::GameObject* sceneEva = SceneEvaTF_.get(); combined && sceneEva)
        combined->transform().SetParent(&sceneEva->transform(), true);
    EarthCombineObject_ = combined;
}

void TerrainCombiner::UnCombineObject() {
    if (engine::GameObject* sceneEva = SceneEvaTF_.get()) TransformExtension::UnCombine(&sceneEva->transform());
    if (engine::GameObject* earth = EarthParent_.get()) TransformExtension::UnCombine(&earth->transform());
    EarthCombineObject_.reset();
    UnCombinedAllCombinedUnits();
}

engine::GameObject* TerrainCombiner::CombinedObject(std::int32_t unitId) const {
    auto it = CombinedUnitsGOs_.find(unitId);
    return it == CombinedUnitsGOs_.end() ? nullptr : it->second.get();
}

engine::GameObject* TerrainCombiner::GroupObject(std::int32_t unitId) const {
    auto it = CombinedUnitsParentTFs_.find(unitId);
    return it == CombinedUnitsParentTFs_.end() ? nullptr : it->second.get();
}

} // namespace KV
