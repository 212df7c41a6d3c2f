#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"


namespace KV {

class GrassPress;
class IBattleManager;
class IUnit;

// Merges the static terrain units of a battle (water corners, grass, stones) into one
// mesh per group when the field is laid out, and splits them again when the battle
// ends. A group is named by the unit id of its first unit and lives under the root
// "CombineUnits"; the grass group's material goes to the grass press.
class TerrainCombiner {
public:
    static constexpr const char* GroupsRoot = "CombineUnits";
    static constexpr float WaterHeightScale = 0.8f;

    TerrainCombiner(IBattleManager& manager, GrassPress& grass) : manager_(manager), grass_(grass) {}
    TerrainCombiner(const TerrainCombiner&) = delete;
    TerrainCombiner& operator=(const TerrainCombiner&) = delete;

    // The scene roots: the parent of the groups (made when the scene has none) and the
    // roots "SceneEva" and "Earth" (may be missing).
    void FindRoots();

    void CombineAllUnitsCanBeCombined();
    // The merged object of the group, or null for no units or an id already combined.
    engine::GameObject* CombineUnitGroup(std::int32_t unitId, const std::vector<IUnit*>& units);
    void UnCombineUnitGroup(std::int32_t unitId);
    void UnCombinedAllCombinedUnits();
    // Merges the meshes under "Earth" into one object placed under "SceneEva".
    void CombineEarth();
    // Undoes the merges of "SceneEva" and "Earth", then every group.
    void UnCombineObject();

    const std::optional<std::vector<std::int32_t>>& allCombinedUnitIDs() const { return allCombinedUnitIDs_; }
    engine::GameObject* CombinedObject(std::int32_t unitId) const;
    engine::GameObject* GroupObject(std::int32_t unitId) const;
    engine::GameObject* EarthCombineObject() const { return EarthCombineObject_.get(); }
    engine::Transform* CombineUnitsParent() const;

private:
    IBattleManager& manager_;
    GrassPress& grass_;
    std::optional<std::vector<std::int32_t>> allCombinedUnitIDs_;
    engine::Ref<engine::GameObject> CombineUnitsParent_;
    engine::Ref<engine::GameObject> SceneEvaTF_;
    engine::Ref<engine::GameObject> EarthParent_;
    engine::Ref<engine::GameObject> EarthCombineObject_;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> CombinedUnitsParentTFs_;
    std::map<std::int32_t, engine::Ref<engine::GameObject>> CombinedUnitsGOs_;
};

} // namespace KV
