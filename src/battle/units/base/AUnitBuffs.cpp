/*
 * Connects a unit to its buffs and fires the bullets that triggers ask for. Buff calls and trigger
 * events go on to buffs_, while the TriggerAttack overload taking a bullet id looks up the bullet,
 * applies the battle's modifiers, and shoots it with a hit record of the unit's current values.
 */
#include <glm/geometric.hpp>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/combat/BulletVODictionary.h"

namespace KV {

void AUnit::AddBuff(std::int32_t buffId, ICombatUnit* atker) { buffs_.AddBuff(buffId, atker); }

void AUnit::AddBuff(std::int32_t buffId, IUnit* atker) { buffs_.AddBuff(buffId, CombatBattle::AsCombatUnit(atker)); }

void AUnit::TriggerAttack(std::int32_t triggerType, ICombatUnit* target, bool ignoreAlive, std::int32_t compareTag) {
    // BeDamage is the upper bound, so a trigger type numbered above it would be dropped here.
    if (triggerType < 0 || triggerType > static_cast<std::int32_t>(TriggerType::BeDamage)) return;
    buffs_.TriggerAttack(static_cast<TriggerType>(triggerType), target, ignoreAlive, compareTag);
}

std::unique_ptr<UnitInterActiveObject> AUnit::MakeHitRecord(ICombatUnit* target) const {
    auto hit = UnitInterActiveObject::Get();
    AttributeCurVO& attr = attrs_.Cur();
    hit->HP = attr.HP();
    hit->Atk = attr.Atk();
    hit->AttackerUniqueId = UniqueID();
    hit->TargetUniqueId = target ? target->UniqueID() : 0;
    hit->AttackCorrect = attr.AttackCorrect();
    hit->AttackCorrect2 = attr.AttackCorrect2();
    hit->IsHeroSkill = false;
    hit->ExecuteStartPos = PivotPosition_;
    hit->ExecuteTargetPos = target ? ABullet::PivotPosition(target) : PivotPosition_;
    glm::vec3 dir = hit->ExecuteTargetPos - hit->ExecuteStartPos;
    dir.y = 0.f;
    // The direction is flattened to the ground plane: an offset of (3, 4, 4) becomes (3, 0, 4) and
    // then (0.6, 0, 0.8). A zero length cannot be normalized, so it gives a zero direction.
    hit->ExecuteDir = glm::length(dir) > 0.f ? glm::normalize(dir) : glm::vec3(0.f);
    return hit;
}

void AUnit::TriggerAttack(std::int32_t bulletId, ICombatUnit* target, bool ignoreAlive) {
    std::optional<BulletVO> vo = Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(bulletId);
    if (!vo) return;
    // The modifiers edit this shot's own record, so they must run before the bullet is built from
    // it.
    if (IBattleBody* fight = Fight()) fight->Modifiers().ModifyBulletVO(vo_.ID, CombatIdentify_, *vo);
    if (!target || (!target->IsAlive() && !ignoreAlive)) return;
    // A negative shot index keeps trigger bullets from setting off bullet-tag triggers.
    if (ABullet* bullet = BulletFactory::BuildBullet(Fight(), *vo, MakeHitRecord(target))) bullet->Shoot(-1);
}

} // namespace KV
