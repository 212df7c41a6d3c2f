#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "contracts/UnitState.h"
#include "contracts/UnitType.h"

namespace KV {

// What the monster target search reads of a player structure (camp, tower, wall,
// deliver unit). The unit base of the units library implements it next to IUnit; the
// search finds it on the units of IBattleManager::ActiveUnits by cast. Main thread only:
// the search's worker thread works on copies the main thread takes.
class ITargetFindUnit {
public:
    using Shape = std::vector<std::vector<std::int32_t>>;

    virtual ~ITargetFindUnit() = default;

    // AObject.UniqueID of the unit's current use.
    virtual std::uint64_t FindUniqueID() const = 0;
    virtual UnitType FindUnitType() const = 0;
    virtual bool IsAlive() const = 0;
    virtual UnitState FindState() const = 0;
    // The bits of the unit's current Type attribute: 1 camp, 2 tower, 32 wall-list structure.
    virtual std::int32_t CurTypeFlags() const = 0;
    virtual bool HasComponent(std::int32_t id) const = 0;
    // Bit mask of ActionLimitType (Protected is 4).
    virtual std::int32_t ActionLimit() const = 0;
    virtual glm::vec3 FindPivotPosition() const = 0;
    // AUnit.Shape: [column][row], 1 marks a covered cell.
    virtual const Shape& FindShape() const = 0;
    // World positions of the unit's PathFindingPoints, where attackers stand beside it.
    virtual std::vector<glm::vec3> PathFindingPointPositions() const = 0;
    // Camp.WallAtkPos; empty for other kinds.
    virtual std::vector<glm::vec3> WallAtkPos() const = 0;
};

} // namespace KV
