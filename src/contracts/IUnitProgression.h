#pragma once
#include <cstdint>

#include "contracts/BattleForward.h"

namespace KV {

class ICombatUnit;

// The player's lasting progression as battle units meet it: the rules of a unit's
// evolution levels and of the items its hero wears edit the record copies it is
// built from (level rules first, then equipment rules; the battle's own modifiers
// come after), and add attribute changes, buffs and the level's attack and hit
// points once its attributes exist. The progression library implements it; the
// start-up installs it as a service.
class IUnitProgression {
public:
    virtual ~IUnitProgression() = default;

    // A unit's own record copy; its ID names the unit.
    virtual void EditUnitVO(UnitVO& vo) const = 0;
    // Records a unit uses: `unitId` is whose progression applies (the shooter of a
    // bullet, the attacker of a bullet's skill, the receiver of a buff, the owner of a
    // trigger, the creature of a unit skill).
    virtual void EditBulletVO(std::int32_t unitId, BulletVO& vo) const = 0;
    virtual void EditSkillVO(std::int32_t unitId, SkillVO& vo) const = 0;
    virtual void EditBuffVO(std::int32_t unitId, BuffVO& vo) const = 0;
    virtual void EditBuffTriggerVO(std::int32_t unitId, BuffTriggerVO& vo) const = 0;
    virtual void EditUnitSkillVO(std::int32_t unitId, UnitSkillVO& vo) const = 0;
    // After the unit's attributes exist: the bonuses of the worn items, then those of
    // its levels (the level's attack and hit points are set, not added).
    virtual void GrantBonuses(ICombatUnit& unit) const = 0;
    // The unit level (shown on health bars); 0 without an entry.
    virtual std::int32_t UnitLevel(std::int32_t unitId) const = 0;
};

} // namespace KV
