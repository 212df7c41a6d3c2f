/*
 * Combines the level system and the equipment system behind one interface for units. Each record
 * edit passes the same record through the level rules and then the equipment rules, so equipment
 * works on values the levels have already changed. No state is kept here: each call fetches the
 * shared systems again.
 */
#include "progression/levels/ProgressionBonuses.h"

#include "contracts/ICombatUnit.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/unit/UnitVO.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"

namespace KV {
namespace {
LevelSystem& Levels() { return Singleton<LevelSystem>::Dock(); }
EquipSystem& Equipment() { return Singleton<EquipSystem>::Dock(); }
} // namespace

void ProgressionBonuses::EditUnitVO(UnitVO& vo) const {
    // The unit id comes from the record itself here, whereas the other edits take it as an
    // argument because their records belong to a unit.
    Levels().CurrentVO(vo.ID, vo);
    Equipment().CurrentVO(vo.ID, vo);
}
void ProgressionBonuses::EditBulletVO(std::int32_t unitId, BulletVO& vo) const {
    Levels().CurrentBulletVO(unitId, vo);
    Equipment().CurrentBulletVO(unitId, vo);
}
void ProgressionBonuses::EditSkillVO(std::int32_t unitId, SkillVO& vo) const {
    Levels().CurrentSkillVO(unitId, vo);
    Equipment().CurrentSkillVO(unitId, vo);
}
void ProgressionBonuses::EditBuffVO(std::int32_t unitId, BuffVO& vo) const {
    Levels().CurrentBuffVO(unitId, vo);
    Equipment().CurrentBuffVO(unitId, vo);
}
void ProgressionBonuses::EditBuffTriggerVO(std::int32_t unitId, BuffTriggerVO& vo) const {
    Levels().CurrentBuffTriggerVO(unitId, vo);
    Equipment().CurrentBuffTriggerVO(unitId, vo);
}
void ProgressionBonuses::EditUnitSkillVO(std::int32_t unitId, UnitSkillVO& vo) const {
    Levels().CurrentUnitSkillVO(unitId, vo);
    Equipment().CurrentUnitSkillVO(unitId, vo);
}

void ProgressionBonuses::GrantBonuses(ICombatUnit& unit) const {
    Equipment().EquipUnit(unit);
    Levels().EffectUnit(unit);
}

// Level type 0 is the unit-level entry, not the evolution one.
std::int32_t ProgressionBonuses::UnitLevel(std::int32_t unitId) const { return Levels().GetLevel(unitId, 0); }

} // namespace KV
