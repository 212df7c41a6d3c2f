/*
 * Announces combat to the framework in one call. It first marks the buff, skill, bullet and effect
 * systems by type, then calls two functions that register components.
 */
#include "battle/combat/CombatSystems.h"

#include "battle/combat/buffs/BuffSystems.h"
#include "battle/combat/bullets/BulletSystems.h"
#include "battle/combat/scripts/CombatScriptComponents.h"
#include "battle/combat/effects/EffectComponents.h"
#include "battle/combat/effects/EffectSystems.h"
#include "battle/combat/skills/SkillFactory.h"
#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void CombatSystems::Register() {
    // A system is passed only as a template argument, so no system object is needed here. A new
    // combat system needs its own line, since nothing in this function finds systems by itself.
    EvenSystemAttribute::Mark<TagBuffUpdateSystem>();
    EvenSystemAttribute::Mark<ChangeAttrBuffUpdateSystem>();
    EvenSystemAttribute::Mark<ActionLimitBuffUpdateSystem>();
    EvenSystemAttribute::Mark<PreStateSetBuffUpdateSystem>();
    EvenSystemAttribute::Mark<ABuffDormancySystem>();
    EvenSystemAttribute::Mark<ASkillDormancySystem>();
    EvenSystemAttribute::Mark<CurveBulletUpdateSystem>();
    EvenSystemAttribute::Mark<TargetPosBulletUpdateSystem>();
    EvenSystemAttribute::Mark<CampBulletUpdateSystem>();
    EvenSystemAttribute::Mark<MortarBulletUpdateSystem>();
    EvenSystemAttribute::Mark<TriggerBulletUpdateSystem>();
    EvenSystemAttribute::Mark<AuraBulletUpdateSystem>();
    EvenSystemAttribute::Mark<CampABulletDormancySystem>();
    EvenSystemAttribute::Mark<AEffectAwakeSystem>();
    EvenSystemAttribute::Mark<AEffectUpdateSystem>();
    EvenSystemAttribute::Mark<AEffectDormancySystem>();
    // The effect components and the combat scripts keep their own lists, so a new script goes
    // there.
    RegisterEffectComponents();
    RegisterCombatScriptComponents();
}

} // namespace KV
