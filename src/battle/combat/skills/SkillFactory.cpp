/*
 * Turns a skill record into a pooled object of the matching class. BuildSkill picks the class from
 * the record's type, Build creates it in the shared ASkill hub and sets it up, and Recycle returns
 * it to that hub.
 */
#include "battle/combat/skills/SkillFactory.h"

#include "battle/combat/skills/SkillKinds.h"
#include "core/ecs/Hub.h"

namespace KV {

namespace {
template <typename Kind>
ASkill* Build(IBattleBody* fight, const SkillVO& vo) {
    // The fight is set before Init, so an Init that consults Fight() finds it.
    return &Singleton<Hub<ASkill>>::Dock().Create<Kind>([&](Kind& skill) {
        skill.Fight(fight);
        skill.Init(vo);
    });
}
} // namespace

ASkill* SkillFactory::BuildSkill(IBattleBody* fight, const SkillVO& vo) {
    switch (static_cast<SkillType>(vo.Type)) {
        case SkillType::DamageTarget: return Build<DamageTargetSkill>(fight, vo);
        case SkillType::BuffTarget: return Build<BuffTargetSkill>(fight, vo);
        case SkillType::ChangeTargetCD: return Build<ChangeTargetCDSkill>(fight, vo);
        case SkillType::HPPDamageTarget: return Build<HPPDamageTargetSkill>(fight, vo);
        case SkillType::RemoveBuffTarget: return Build<RemoveBuffTargetSkill>(fight, vo);
        case SkillType::ModifyCD: return Build<ModifyCDAttackSkill>(fight, vo);
        case SkillType::ModifyCDPercent: return Build<ModifyCDAttackPercentSkill>(fight, vo);
        case SkillType::ModifySkillCD: return Build<ModifyHeroSkillCD>(fight, vo);
        case SkillType::ModifySkillCDPercent: return Build<ModifyHeroSkillCDPercent>(fight, vo);
    }
    engine::log::Error("No skill of this type");
    return nullptr;
}

void SkillFactory::Recycle(ASkill* aSkill) {
    if (!aSkill) return;
    // ASkill is polymorphic, so typeid on the dereferenced pointer yields the concrete class, such
    // as BuffTargetSkill, even through the base pointer. The object must still be alive here.
    Singleton<Hub<ASkill>>::Dock().Recycle(aSkill->InstanceID(), typeid(*aSkill));
}

void SkillFactory::Release() { Singleton<Hub<ASkill>>::Dock().ReleaseAll(); }

} // namespace KV
