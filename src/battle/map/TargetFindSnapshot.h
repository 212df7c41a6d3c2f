#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "contracts/UnitState.h"
#include "contracts/UnitType.h"
#include "engine/path/GridGraph.h"

namespace KV {

// A structure as the target search sees it: what the main thread read of it.
struct TargetFindUnitSnapshot {
    std::uint64_t UniqueID = 0;
    UnitType Type = UnitType::None;
    bool IsAlive = false;
    UnitState State = UnitState::None;
    std::int32_t TypeFlags = 0;
    std::int32_t ActionLimit = 0;
    glm::vec3 Pivot{0.f};
    int Columns = 0;
    int Rows = 0;
};

// A monster as the target search sees it.
struct TargetFindMonsterSnapshot {
    std::uint64_t UniqueID = 0;
    bool IsAlive = false;
    bool Active = false;
    std::int32_t AutoBornID = 0;
    std::int32_t UnitID = 0;
    std::vector<std::int32_t> SearchSequence;
    glm::vec3 Pivot{0.f};
    float SquareRangeMax = 0.f;
    float SquareRangeMin = 0.f;
    float RangeMax = 0.f;
    std::int32_t MonsterType = 0;
    bool IsRangeMonster = false;
    bool isSearchingCancel = false;
};

// Everything a search step reads of the battle, copied on the main thread.
struct TargetFindView {
    bool HasBattle = false;
    bool InScanningMap = false;
    bool CampAlive = false;
    std::map<std::uint64_t, TargetFindUnitSnapshot> Units;
    std::map<std::uint64_t, TargetFindMonsterSnapshot> Monsters;
    // The path graph's nodes with their tags: a copy shared by the views, made again
    // only when the graph changed (GraphVersion counts the copies).
    std::shared_ptr<const engine::GridGraph> Graph;
    std::uint64_t GraphVersion = 0;

    const TargetFindUnitSnapshot* Unit(std::uint64_t id) const {
        const auto it = Units.find(id);
        return it == Units.end() ? nullptr : &it->second;
    }
    const TargetFindMonsterSnapshot* Monster(std::uint64_t id) const {
        const auto it = Monsters.find(id);
        return it == Monsters.end() ? nullptr : &it->second;
    }
};

} // namespace KV
