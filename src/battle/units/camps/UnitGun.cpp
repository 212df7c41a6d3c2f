/*
 * Prepares the bullet record a unit shoots with and keeps the skill ids its components add. Load
 * builds the record in layers, and later calls edit the copy held here. A further Load replaces
 * that copy, including a changed Appearance, but leaves AddSkill alone.
 */
#include "battle/units/camps/UnitGun.h"

#include <algorithm>
#include <cmath>

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/item/ComponentObj.h"

namespace KV {

void UnitGun::Load(const AUnit& unit, bool withMagic, Combater side) {
    // An unknown bullet id gives a default record instead of an error.
    bulletVO = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(unit.VO().Bullet).value_or(KV::BulletVO{});
    IBattleModel* battle = unit.FightRun();
    if (MagicObject* magics = withMagic && battle ? battle->MagicObj() : nullptr)
        if (std::optional<KV::BulletVO> changed = magics->ChangeBullet(unit)) bulletVO = std::move(*changed);
    // The modifiers run last, so they also apply to a record the magic has just replaced.
    if (IBattleBody* fight = unit.Fight()) fight->Modifiers().ModifyBulletVO(unit.VO().ID, side, bulletVO);
}

void UnitGun::Clear() {
    bulletVO = KV::BulletVO{};
    AddSkill.clear();
}

void UnitGun::AddictiveSkill(const ComponentObj& obj, bool isAdd) {
    if (isAdd) {
        AddSkill.push_back(obj.SkillID);
        return;
    }
    // Duplicates are allowed, so removing one component leaves the same skill granted by another.
    auto it = std::find(AddSkill.begin(), AddSkill.end(), obj.SkillID);
    if (it != AddSkill.end()) AddSkill.erase(it);
}

void UnitGun::ChangeBulletShape(const ComponentObj& obj, bool isAdd) {
    bulletVO.Appearance = isAdd ? static_cast<std::int32_t>(std::trunc(obj.Value)) : 0;
}

bool UnitGun::TargetCompare(const UnitVO& vo, ICombatUnit* target) {
    if (!target) return false;
    const std::int32_t type = target->CurAttr().Type();
    // Type 4 against {3, 4} matches through the second entry; an empty sequence matches nothing.
    return std::any_of(vo.TargetSequence.begin(), vo.TargetSequence.end(),
                       [type](std::int32_t mask) { return (mask & type) > 0; });
}

} // namespace KV
