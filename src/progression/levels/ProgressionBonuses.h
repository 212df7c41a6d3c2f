#pragma once
#include "contracts/IUnitProgression.h"

namespace KV {

// The units' view of the level and the equipment systems: level rules then equipment
// rules on record copies, equipment bonuses then level bonuses on a built unit.
class ProgressionBonuses final : public IUnitProgression {
public:
    void EditUnitVO(UnitVO& vo) const override;
    void EditBulletVO(std::int32_t unitId, BulletVO& vo) const override;
    void EditSkillVO(std::int32_t unitId, SkillVO& vo) const override;
    void EditBuffVO(std::int32_t unitId, BuffVO& vo) const override;
    void EditBuffTriggerVO(std::int32_t unitId, BuffTriggerVO& vo) const override;
    void EditUnitSkillVO(std::int32_t unitId, UnitSkillVO& vo) const override;
    void GrantBonuses(ICombatUnit& unit) const override;
    std::int32_t UnitLevel(std::int32_t unitId) const override;
};

} // namespace KV
