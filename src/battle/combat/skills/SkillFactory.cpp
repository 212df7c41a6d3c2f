#include "battle/combat/skills/SkillFactory.h"

#include "battle/combat/skills/SkillKinds.h"
#include "core/ecs/Hub.h"

namespace KV {

namespace {
template <typename Kind>
ASkill* Build(const SkillVO& vo) {
    return &Singleton<Hub<ASkill>>::Dock().Create<Kind>([&](Kind& skill) { skill.Init(vo); });
}
} // namespace

ASkill* SkillFactory::BuildSkill(const SkillVO& vo) {
    switch (static_cast<SkillType>(vo.Type)) {
        case SkillType::DamageTarget: return Build<DamageTargetSkill>(vo);
        case SkillType::BuffTarget: return Build<BuffTargetSkill>(vo);
        case SkillType::ChangeTargetCD: return Build<ChangeTargetCDSkill>(vo);
        case SkillType::HPPDamageTarget: return Build<HPPDamageTargetSkill>(vo);
        case SkillType::RemoveBuffTarget: return Build<RemoveBuffTargetSkill>(vo);
        case SkillType::ModifyCD: return Build<ModifyCDAttackSkill>(vo);
        case SkillType::ModifyCDPercent: return Build<ModifyCDAttackPercentSkill>(vo);
        case SkillType::ModifySkillCD: return Build<ModifyHeroSkillCD>(vo);
        case SkillType::ModifySkillCDPercent: return Build<ModifyHeroSkillCDPercent>(vo);
    }
    engine::log::Error("No skill of this type");
    return nullptr;
}

void SkillFactory::Recycle(ASkill* aSkill) {
    if (!aSkill) return;
    Singleton<Hub<ASkill>>::Dock().Recycle(aSkill->InstanceID(), typeid(*aSkill));
}

void SkillFactory::Release() { Singleton<Hub<ASkill>>::Dock().ReleaseAll(); }

} // namespace KV
