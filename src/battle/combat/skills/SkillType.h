#pragma once
#include <cstdint>

#include "battle/combat/bullets/BulletType.h"

namespace KV {

enum class SkillType : std::int32_t {
    DamageTarget = 0,
    BuffTarget = 1,
    ChangeTargetCD = 2,
    HPPDamageTarget = 3,
    RemoveBuffTarget = 4,
    ModifyCD = 5,
    ModifyCDPercent = 6,
    ModifySkillCD = 7,
    ModifySkillCDPercent = 8,
};
enum class ConditionType : std::int32_t { TargetBuff = 0, HpPercent = 1, UnitType = 2 };
enum class ElementType : std::int32_t { None = 0, Normal = 1, Fire = 2, Ice = 3, Thunder = 4 };
// The side a skill's damage text is shown for.
enum class AffiliationDeploy : std::int32_t { Player = 0, Enemy = 1, Their = 2, None = 3 };
// Edit codes of skill record fields.
enum class Skill_Modify : std::int32_t { Tag = 3010, Element = 3020, ElementValue = 3030, Type = 3040, Value = 3050 };

} // namespace KV
