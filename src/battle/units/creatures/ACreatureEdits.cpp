#include <algorithm>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleModel.h"
#include "contracts/UnitProgression.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/modify/ModifyVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {

namespace {

// Component effect entries handled here.
constexpr std::int32_t EditGrantEffect = 13;
constexpr std::int32_t BulletShapeEffect = 90;

// The record kinds of the edit rows, by the thousands digit of their Phrase.
enum class EditKind : std::int32_t { Unit = 1, Bullet = 2, Skill = 3, Buff = 4, BuffTrigger = 5, UnitSkill = 6 };

// Applies every row of the granted groups whose Phrase names that kind, group by group
// in the order granted, rows in table order; answers how many rows were applied.
template <typename VO, typename Apply>
int ApplyEdits(const std::optional<std::vector<std::int32_t>>& groups, EditKind kind, VO& vo, Apply apply) {
    if (!groups) return 0;
    const ModifyVODictionary& edits = Singleton<ModifyVODictionary>::Dock();
    const std::int32_t low = static_cast<std::int32_t>(kind) * 1000;
    int applied = 0;
    for (std::int32_t group : *groups) {
        const std::vector<ModifyVO>* rows = edits.GetModifyByGroup(group);
        if (!rows) continue;
        for (const ModifyVO& row : *rows) {
            if (row.Phrase < low || row.Phrase > low + 999) continue;
            (edits.*apply)(vo, row.ID);
            ++applied;
        }
    }
    return applied;
}

} // namespace

void ACreature::EffectEditBulletVO(BulletVO& vo) {
    ApplyEdits(OwnEditList_, EditKind::Bullet, vo, &ModifyVODictionary::ModifyBulletVO);
}
void ACreature::EffectEditSkillVO(SkillVO& vo) {
    ApplyEdits(OwnEditList_, EditKind::Skill, vo, &ModifyVODictionary::ModifySkillVO);
}
void ACreature::EffectEditBuffVO(BuffVO& vo) {
    ApplyEdits(OwnEditList_, EditKind::Buff, vo, &ModifyVODictionary::ModifyBuffVO);
}
void ACreature::EffectEditBuffTriggerVO(BuffTriggerVO& vo) {
    ApplyEdits(OwnEditList_, EditKind::BuffTrigger, vo, &ModifyVODictionary::ModifyBuffTriggerVO);
}
void ACreature::EffectEditUnitSkillVO(UnitSkillVO& vo) {
    ApplyEdits(OwnEditList_, EditKind::UnitSkill, vo, &ModifyVODictionary::ModifyUnitSkillVO);
}

void ACreature::RebuildBulletVO() {
    bulletVO = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(VO().ID ? VO().Bullet : 0);
    IBattleModel* battle = Model::Battle();
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr)
        if (std::optional<BulletVO> changed = magics->ChangeBullet(*this)) bulletVO = std::move(changed);
    if (bulletVO) {
        if (IBattleManager* manager = CombatBattle::Manager()) manager->ModifyBulletVO(VO().ID, Side(), *bulletVO);
        EffectEditBulletVO(*bulletVO);
    }
}

void ACreature::ActiveEditEffect() {
    if (!OwnEditList_) return;
    UnitVO fresh = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(VO().ID);
    fresh.CombaterIdentity = static_cast<std::int32_t>(Side());
    UnitProgression::Get().EditUnitVO(fresh);
    if (IBattleManager* manager = CombatBattle::Manager()) manager->ModifyUnitVO(VO().ID, Side(), fresh);
    if (ApplyEdits(OwnEditList_, EditKind::Unit, fresh, &ModifyVODictionary::ModifyUnitVO) > 0) {
        vo_ = fresh;
        CurAttr().ResetVO(vo_);
    }
    RebuildBulletVO();
}

void ACreature::AddOrRemoveComponent(AUnitComponent* component, bool isAdd, bool refreshEdit, bool AddOrRemoveEdit) {
    IBattleModel* battle = Model::Battle();
    const bool normal = !battle || battle->BattleType() == BattleType::NormalBattle;
    if (normal && component) {
        AUnit::AddOrRemoveComponent(component, isAdd, false, true);
        const ComponentVO* vo =
            isAdd ? Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(component->ID()) : component->VO();
        if (vo && AddOrRemoveEdit) {
            for (const ComponentObj& entry : vo->Effect) {
                if (entry.ID != EditGrantEffect) continue;
                if (isAdd) {
                    if (!OwnEditList_) OwnEditList_.emplace();
                    OwnEditList_->push_back(entry.EditID);
                    continue;
                }
                if (!OwnEditList_) return;
                if (auto it = std::find(OwnEditList_->begin(), OwnEditList_->end(), entry.EditID);
                    it != OwnEditList_->end())
                    OwnEditList_->erase(it);
                if (OwnEditList_->empty()) OwnEditList_.reset();
            }
        }
    }
    if (refreshEdit) ActiveEditEffect();
}

void ACreature::AddictiveSkill(const ComponentObj& componentObj, bool isAdd) {
    if (isAdd) {
        AddSkill_.push_back(componentObj.SkillID);
        return;
    }
    if (auto it = std::find(AddSkill_.begin(), AddSkill_.end(), componentObj.SkillID); it != AddSkill_.end())
        AddSkill_.erase(it);
}

// Withdrawing one appearance keeps the one another mounted component still gives (the
// last mounted wins); with none left the bullet gets its plain appearance 0.
void ACreature::ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) {
    if (!bulletVO) return;
    if (isAdd) {
        bulletVO->Appearance = static_cast<std::int32_t>(componentObj.Value);
        return;
    }
    std::int32_t appearance = 0;
    for (const AUnitComponent* mounted : PickedUnitComponents())
        if (const ComponentVO* vo = mounted ? mounted->VO() : nullptr)
            for (const ComponentObj& entry : vo->Effect)
                if (entry.ID == BulletShapeEffect) appearance = static_cast<std::int32_t>(entry.Value);
    bulletVO->Appearance = appearance;
}

} // namespace KV
