#include "battle/combat/CombatSystems.h"

#include "battle/combat/BuffSystems.h"
#include "battle/combat/BulletSystems.h"
#include "battle/combat/CombatScriptComponents.h"
#include "battle/combat/EffectComponents.h"
#include "battle/combat/EffectSystems.h"
#include "battle/combat/SkillFactory.h"
#include "core/ecs/EvenSystemAttribute.h"

namespace KV {

void CombatSystems::Register() {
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
    RegisterEffectComponents();
    RegisterCombatScriptComponents();
}

} // namespace KV
