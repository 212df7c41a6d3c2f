#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "contracts/UnitType.h"

namespace KV {

// A watched unit as the cell-effect worker sees it: the values the main thread read
// from the unit when it handed the map over. The worker never touches a unit.
struct MapUnitSnapshot {
    std::uint64_t UniqueID = 0;
    bool IsAlive = false;
    UnitType Type = UnitType::None;
    std::int32_t CombatIdentify = 0;
    bool CanWalkInWater = false;
    std::int32_t CreatureType = 0;
    bool CanBeFireBorn = false;
    bool IsFly = false;
    // AUnit.GetLocationBodySquare at the hand-over.
    std::vector<glm::ivec2> BodyCells;
};

} // namespace KV
