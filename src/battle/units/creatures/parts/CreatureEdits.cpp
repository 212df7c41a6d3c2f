/*
 * Keeps the edit groups granted by mounted components and applies their table rows to copies of
 * the game's records. Grant fills or empties the group list; Activate then builds a fresh unit
 * record and a fresh bullet from it, so the list must be up to date before that call. The record
 * editors share one helper, which picks rows by the thousands digit of their Phrase. The bullet
 * and the added skills are not stored here but in the creature's attack part, which the last two
 * methods change directly.
 */
#include "battle/units/creatures/parts/CreatureEdits.h"

#include <algorithm>
#include <utility>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/IBattleModel.h"
#include "contracts/IUnitProgression.h"
#include "contracts/Services.h"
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
    // No list counts as no rows applied, so a caller that tests the count needs no check of its
    // own.
    if (!groups) return 0;
    const ModifyVODictionary& edits = Singleton<ModifyVODictionary>::Dock();
    // Kind Bullet gives 2000, so Phrases 2000 to 2999 pass and 3000 already belongs to Skill.
    const std::int32_t low = static_cast<std::int32_t>(kind) * 1000;
    int applied = 0;
    for (std::int32_t group : *groups) {
        const std::vector<ModifyVO>* rows = edits.GetModifyByGroup(group);
        if (!rows) continue;
        for (const ModifyVO& row : *rows) {
            if (row.Phrase < low || row.Phrase > low + 999) continue;
            (edits.*apply)(vo, row.ID);
            // Counts the calls made, whether or not a row altered a value.
            ++applied;
        }
    }
    return applied;
}

} // namespace

void CreatureEdits::EditBulletVO(BulletVO& vo) const {
    ApplyEdits(OwnEditList_, EditKind::Bullet, vo, &ModifyVODictionary::ModifyBulletVO);
}
void CreatureEdits::EditSkillVO(SkillVO& vo) const {
    ApplyEdits(OwnEditList_, EditKind::Skill, vo, &ModifyVODictionary::ModifySkillVO);
}
void CreatureEdits::EditBuffVO(BuffVO& vo) const {
    ApplyEdits(OwnEditList_, EditKind::Buff, vo, &ModifyVODictionary::ModifyBuffVO);
}
void CreatureEdits::EditBuffTriggerVO(BuffTriggerVO& vo) const {
    ApplyEdits(OwnEditList_, EditKind::BuffTrigger, vo, &ModifyVODictionary::ModifyBuffTriggerVO);
}
void CreatureEdits::EditUnitSkillVO(UnitSkillVO& vo) const {
    ApplyEdits(OwnEditList_, EditKind::UnitSkill, vo, &ModifyVODictionary::ModifyUnitSkillVO);
}
int CreatureEdits::EditUnitVO(UnitVO& vo) const {
    return ApplyEdits(OwnEditList_, EditKind::Unit, vo, &ModifyVODictionary::ModifyUnitVO);
}

void CreatureEdits::RebuildBulletVO() {
    std::optional<BulletVO>& bulletVO = owner_.AttackPart().Bullet();
    // A unit record with ID 0 asks for bullet 0 and ignores its Bullet field.
    bulletVO = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(owner_.VO().ID ? owner_.VO().Bullet : 0);
    IBattleModel* battle = owner_.FightRun();
    // The magic replaces the whole record, so it must come before the edits below, which would
    // otherwise be lost.
    if (MagicObject* magics = battle ? battle->MagicObj() : nullptr)
        if (std::optional<BulletVO> changed = magics->ChangeBullet(owner_)) bulletVO = std::move(changed);
    if (bulletVO) {
        if (IBattleBody* fight = owner_.Fight())
            fight->Modifiers().ModifyBulletVO(owner_.VO().ID, owner_.Side(), *bulletVO);
        // The creature's own edits come last and work on values the battle's modifiers have
        // already changed.
        owner_.EffectEditBulletVO(*bulletVO);
    }
}

void CreatureEdits::Activate() {
    if (!OwnEditList_) return;
    // Starts from the dictionary record and not from the creature's current one, so a second
    // activation does not stack its rows on the results of the first.
    UnitVO fresh = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(owner_.VO().ID);
    // The lookup takes only the ID, so the side has to be written into the copy here.
    fresh.CombaterIdentity = static_cast<std::int32_t>(owner_.Side());
    Services::Get<IUnitProgression>().EditUnitVO(fresh);
    if (IBattleBody* fight = owner_.Fight()) fight->Modifiers().ModifyUnitVO(owner_.VO().ID, owner_.Side(), fresh);
    // Without a matching unit row the fresh copy is dropped and the creature keeps its record.
    // With one, the record is replaced first, because the attributes are reset from it.
    if (EditUnitVO(fresh) > 0) {
        owner_.MutableVO() = fresh;
        owner_.CurAttr().ResetVO(owner_.VO());
    }
    // Runs even when no unit row applied, since the groups may hold bullet rows, and after the
    // replacement, since it reads the Bullet field of the current record.
    RebuildBulletVO();
}

bool CreatureEdits::Grant(const AUnitComponent& component, bool isAdd) {
    const ComponentVO* vo =
        isAdd ? Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(component.ID()) : component.VO();
    // A missing record answers true, so it is not mistaken for the stop signal of a failed
    // withdrawal.
    if (!vo) return true;
    for (const ComponentObj& entry : vo->Effect) {
        if (entry.ID != EditGrantEffect) continue;
        if (isAdd) {
            if (!OwnEditList_) OwnEditList_.emplace();
            // Two components granting group 7 leave 7, 7: its rows apply twice, and withdrawing
            // one component removes a single 7.
            OwnEditList_->push_back(entry.EditID);
            continue;
        }
        if (!OwnEditList_) return false;
        if (auto it = std::find(OwnEditList_->begin(), OwnEditList_->end(), entry.EditID); it != OwnEditList_->end())
            OwnEditList_->erase(it);
        // An existing list is therefore never empty, which lets Activate test only for its
        // presence.
        if (OwnEditList_->empty()) OwnEditList_.reset();
    }
    return true;
}

void CreatureEdits::AddictiveSkill(const ComponentObj& componentObj, bool isAdd) {
    std::vector<std::int32_t>& added = owner_.AttackPart().AddSkill();
    if (isAdd) {
        added.push_back(componentObj.SkillID);
        return;
    }
    // Takes out one equal entry, so a skill added twice stays once; an unknown skill is ignored.
    if (auto it = std::find(added.begin(), added.end(), componentObj.SkillID); it != added.end()) added.erase(it);
}

// Withdrawing one appearance keeps the one another mounted component still gives (the
// last mounted wins); with none left the bullet gets its plain appearance 0.
void CreatureEdits::ChangeBulletShape(const ComponentObj& componentObj, bool isAdd) {
    std::optional<BulletVO>& bulletVO = owner_.AttackPart().Bullet();
    if (!bulletVO) return;
    if (isAdd) {
        bulletVO->Appearance = static_cast<std::int32_t>(componentObj.Value);
        return;
    }
    std::int32_t appearance = 0;
    // The scan leaves out no component, so the one being withdrawn must already be gone from the
    // picked components or its appearance is found again.
    for (const AUnitComponent* mounted : owner_.PickedUnitComponents())
        if (const ComponentVO* vo = mounted ? mounted->VO() : nullptr)
            for (const ComponentObj& entry : vo->Effect)
                if (entry.ID == BulletShapeEffect) appearance = static_cast<std::int32_t>(entry.Value);
    bulletVO->Appearance = appearance;
}

} // namespace KV
