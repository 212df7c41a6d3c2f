/*
 * Carries out the effect of each skill kind on one unit. A kind first checks that the unit is
 * there and the conditions pass, then scales the record's Value and calls the unit or its hero
 * side. The two damage kinds take their base figure from the attach object that came with the hit
 * and share DamageOrHeal, which also raises the battle signals.
 */
#include "battle/combat/skills/SkillKinds.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "battle/combat/BattleSignals.h"
#include "battle/combat/CombatBattle.h"
#include "battle/combat/attributes/AttributeCurVO.h"

namespace KV {

namespace {
constexpr const char* kNoDamage = "Damage not dealt: the conditions are not met";

// Damages or heals the unit and tells the battle's listeners the hit points that moved.
void DamageOrHeal(ICombatUnit& unit, float amountF, const UnitInterActiveObject* attach, const ASkill& skill) {
    // Truncation is toward zero: 12.9 becomes 12, and -0.9 becomes 0, which takes the damage
    // branch with nothing to deal instead of healing.
    const auto amount = static_cast<std::int32_t>(std::trunc(amountF));
    if (amount >= 0) {
        BattleSignals::SkillHit hit;
        hit.target = BattleSignals::Of(unit);
        if (const ICombatUnit* attacker = skill.Attacker()) hit.attacker = BattleSignals::Of(*attacker);
        hit.skillId = skill.VO() ? skill.VO()->ID : 0;
        const std::int32_t before = unit.CurAttr().CurHP();
        unit.Damage(amount, attach, &skill);
        const std::int32_t after = unit.IsAlive() ? unit.CurAttr().CurHP() : 0;
        // The signal carries the hit points really lost, not the amount asked for. A unit with 30
        // left that dies from a hit of 50 reports 30, and a hit that takes nothing raises no
        // signal.
        hit.amount = before - after;
        if (hit.amount > 0) BattleSignals::Raise(&BattleSignals::Damaged, hit);
        return;
    }
    const std::int32_t before = unit.CurAttr().CurHP();
    unit.RecoverHP(std::abs(amount));
    // Measured the same way as damage, so healing a unit that gains nothing stays silent.
    const std::int32_t restored = unit.CurAttr().CurHP() - before;
    if (restored <= 0) return;
    // The healer is looked up by the id stored in the hit, within the skill's fight. If that finds
    // nobody the skill's own attacker is used, and failing that an empty Unit is reported.
    const ICombatUnit* healer = attach ? CombatBattle::UnitByUniqueID(skill.Fight(), attach->AttackerUniqueId) : nullptr;
    if (!healer) healer = skill.Attacker();
    BattleSignals::Raise(&BattleSignals::Healed, BattleSignals::Of(unit),
                         healer ? BattleSignals::Of(*healer) : BattleSignals::Unit{}, restored);
}
} // namespace

void DamageTargetSkill::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject* attach) {
    if (!CanApply(unit, true, kNoDamage)) return;
    const float atk = attach ? static_cast<float>(attach->Atk) : 0.f;
    // With Value 15000 and an attack of 200 this is 1.5 * 200 = 300 damage; Value -5000 gives
    // -100, a heal of 100. Without an attach object the amount is 0.
    DamageOrHeal(*unit, static_cast<float>(Value()) / 10000.f * atk, attach, *this);
}

void HPPDamageTargetSkill::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject* attach) {
    if (!CanApply(unit, true, kNoDamage)) return;
    const float hp = attach ? static_cast<float>(attach->HP) : 0.f;
    // The hit points come from the attach object, not from the unit being hit: Value 2500 with
    // 2000 there gives 500.
    DamageOrHeal(*unit, static_cast<float>(Value()) / 10000.f * hp, attach, *this);
}

void BuffTargetSkill::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject*) {
    if (!CanApply(unit, false, nullptr)) return;
    unit->AddBuff(Value(), Attacker());
}

void ChangeTargetCDSkill::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject*) {
    if (!CanApply(unit, true, kNoDamage)) return;
    // Value 1500 is passed on as 1.5 seconds.
    unit->ChangeAttackCD(static_cast<float>(Value()) / 1000.f);
}

void RemoveBuffTargetSkill::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject*) {
    // Null and death are ruled out before JudgeCondition, which takes the unit by reference.
    if (!unit || !unit->IsAlive()) {
        engine::log::Info("Single-target damage skill: no target, or the target is dead");
        return;
    }
    if (!JudgeCondition(*unit)) {
        engine::log::Warning("Buff {} not removed: the conditions are not met", Value());
        return;
    }
    unit->RemoveBuff(Value());
}

void ModifyCDAttackSkill::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject*) {
    if (!CanApply(unit, true, nullptr)) return;
    // Value is not scaled here, unlike in the kinds that divide by 1000: a cooldown of 5 with
    // Value 2 becomes 3.
    unit->CD(unit->CD() - static_cast<float>(Value()));
}

void ModifyCDAttackPercentSkill::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject*) {
    if (!CanApply(unit, true, nullptr)) return;
    std::int32_t v = Value();
    // The cap keeps the factor below from turning negative: at 1000 it is 0 and the cooldown is
    // used up. Value 250 leaves 0.75, so 8 seconds become 6.
    if (v > 1000) {
        engine::log::Info("Cooldown not reduced: a share above 1");
        v = 1000;
    }
    unit->CD(unit->CD() * (1.f - static_cast<float>(v) / 1000.f));
}

void ModifyHeroSkillCD::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject*) {
    if (!CanApply(unit, true, nullptr)) return;
    // AsHero gives null for a unit that is not a hero, and such a unit is left unchanged.
    if (ICombatHero* hero = unit->AsHero()) hero->HandSkillCD(static_cast<float>(Value()) / 1000.f);
}

void ModifyHeroSkillCDPercent::CalculateDamage(ICombatUnit* unit, const glm::vec3&, const UnitInterActiveObject*) {
    if (!CanApply(unit, true, nullptr)) return;
    ICombatHero* hero = unit->AsHero();
    if (!hero) return;
    if (Value() > 1000) engine::log::Info("Cooldown not reduced: a share above 1");
    hero->HandSkillCDPercent(static_cast<float>(Value()) / 1000.f);
}

} // namespace KV
