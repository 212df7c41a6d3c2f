#pragma once
#include "battle/combat/skills/ASkill.h"

namespace KV {

#define KV_SKILL_KIND(NAME, TYPE)                                                                        \
    class NAME : public ASkill {                                                                         \
    public:                                                                                              \
        KV_FRAMEWORK_PARENT(NAME, ASkill)                                                                \
        NAME() : ASkill(KV::SkillType::TYPE) {}                                                          \
        void CalculateDamage(ICombatUnit* unit, const glm::vec3& vec, const UnitInterActiveObject* attach) \
            override;                                                                                    \
    };

// A share (ten-thousandths) of the shooter's attack; negative heals.
KV_SKILL_KIND(DamageTargetSkill, DamageTarget)
KV_SKILL_KIND(BuffTargetSkill, BuffTarget)
// Shifts the remaining attack cooldown by Value thousandths of a second.
KV_SKILL_KIND(ChangeTargetCDSkill, ChangeTargetCD)
// A share (ten-thousandths) of the shooter's maximum hit points; negative heals.
KV_SKILL_KIND(HPPDamageTargetSkill, HPPDamageTarget)
KV_SKILL_KIND(RemoveBuffTargetSkill, RemoveBuffTarget)
// Lowers the remaining attack cooldown by Value whole seconds.
KV_SKILL_KIND(ModifyCDAttackSkill, ModifyCD)
KV_SKILL_KIND(ModifyCDAttackPercentSkill, ModifyCDPercent)
KV_SKILL_KIND(ModifyHeroSkillCD, ModifySkillCD)
KV_SKILL_KIND(ModifyHeroSkillCDPercent, ModifySkillCDPercent)
#undef KV_SKILL_KIND

} // namespace KV
