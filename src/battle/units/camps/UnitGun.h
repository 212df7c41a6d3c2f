#pragma once
#include <cstdint>
#include <vector>

#include "contracts/Combater.h"
#include "data/tables/combat/BulletVO.h"

namespace KV {

class AUnit;
class ICombatUnit;
struct ComponentObj;
struct UnitVO;

// The gun of a unit that shoots its own bullet record: the record copy, edited for the
// unit, and the skill ids its mounted components add to the first shot of an attack.
struct UnitGun {
    KV::BulletVO bulletVO;
    std::vector<std::int32_t> AddSkill;

    // The bullet record the unit's record names, replaced by the run's magic bullet for
    // the unit when `withMagic` and there is one, then edited by the battle's bullet
    // modifiers for `side`. The added skills stay.
    void Load(const AUnit& unit, bool withMagic, Combater side);
    // No record and no added skills.
    void Clear();
    // Adds the component's skill id, or removes its first occurrence.
    void AddictiveSkill(const ComponentObj& componentObj, bool isAdd);
    // The bullet's look becomes the component's value (truncated), or 0 when removed.
    void ChangeBulletShape(const ComponentObj& componentObj, bool isAdd);
    // Some entry of the record's TargetSequence shares a bit with the target's type.
    static bool TargetCompare(const UnitVO& vo, ICombatUnit* target);
};

} // namespace KV
