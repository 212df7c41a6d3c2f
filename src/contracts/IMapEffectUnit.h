#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "contracts/UnitType.h"

namespace KV {

// What the cell-effect map and the creature obstacles need of a battle unit. The unit
// base of the units library implements it next to IUnit; the map finds it on the
// units of IBattleManager::ActiveUnits by cast. Main thread only: the map's worker
// never calls a unit, it works on copies the main thread takes.
class IMapEffectUnit {
public:
    virtual ~IMapEffectUnit() = default;

    // AObject.UniqueID: renewed when the pool hands the unit out again.
    virtual std::uint64_t MapUniqueID() const = 0;
    virtual bool IsAlive() const = 0;
    virtual UnitType MapUnitType() const = 0;
    // Combater value of the unit's side (named apart from ICombatUnit::CombatIdentify,
    // which the same units implement).
    virtual std::int32_t MapCombatIdentify() const = 0;
    // AUnit.CanWalkInWater.
    virtual bool MapCanWalkInWater() const = 0;
    // ACreature.CreatureType: None 0, Monster 1, Warrior 2 (0 for other kinds).
    virtual std::int32_t CreatureKind() const = 0;
    // ACreature.CanBeFireBorn (false for other kinds).
    virtual bool CanBeFireBorn() const = 0;
    // A creature whose record is a flying creature.
    virtual bool IsFlyCreature() const = 0;
    // The position of the unit's transform and of its pivot.
    virtual glm::vec3 Position() const = 0;
    virtual glm::vec3 PivotPosition() const = 0;
    // The cells under the unit's body (AUnit.GetLocationBodySquare); the list is
    // emptied first.
    virtual void GetLocationBodySquare(std::vector<glm::ivec2>& cells) const = 0;
    // AUnit.Shape: [column][row], 1 marks a covered cell.
    virtual const std::vector<std::vector<std::int32_t>>& MapShape() const = 0;

    // Effect hooks of the cell effects.
    virtual void InWaterMapEffect() = 0;
    virtual void OutWaterMapEffect() = 0;
    virtual void FireDamage(std::int32_t value) = 0;
    virtual void ClearAllMapEffect() = 0;
};

} // namespace KV
