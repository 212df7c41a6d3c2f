/*
 * Keeps a unit's modifiers and the stats computed over them, and applies component effects to
 * them. Apply changes one modifier per effect, then corrects what depends on it: the current hit
 * points when the maximum moves, and the unit's speed. The current hit points live in the
 * modifiers, so replacing the stats alone keeps them, while replacing the modifiers starts them
 * afresh.
 */
#include "battle/units/base/parts/UnitAttributes.h"

#include <algorithm>
#include <cmath>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/ComponentEffectiveType.h"
#include "contracts/UnitInterActiveObject.h"
#include "data/tables/item/ComponentObj.h"
#include "engine/core/Log.h"

namespace KV {

namespace {

// The whole part of an effect value, signed by the direction of the change.
std::int32_t Whole(const ComponentObj& obj, std::int32_t sign) {
    // Truncating before the sign is applied makes adding and withdrawing cancel out: 2.7 gives 2
    // and then -2.
    return sign * static_cast<std::int32_t>(std::trunc(obj.Value));
}

} // namespace

// Clear creates both objects at once, so Cur and Change have something to refer to before any
// record arrives.
UnitAttributes::UnitAttributes(AUnit& unit) : unit_(unit) { Clear(); }

void UnitAttributes::Build(const UnitVO& vo) {
    // The modifiers must exist first, because the stats are built over them.
    change_ = std::make_unique<AttributeChangeVO>();
    cur_ = std::make_unique<AttributeCurVO>(vo, *change_);
    has_ = true;
}

void UnitAttributes::Rebuild(const UnitVO& vo) { cur_ = std::make_unique<AttributeCurVO>(vo, *change_); }

void UnitAttributes::Clear() {
    has_ = false;
    change_ = std::make_unique<AttributeChangeVO>();
    cur_ = std::make_unique<AttributeCurVO>(UnitVO{}, *change_);
}

void UnitAttributes::Apply(const ComponentObj& obj, bool isAdd) {
    const std::int32_t s = isAdd ? 1 : -1;
    // `f` keeps the fraction and `w` drops it; each effect below uses one of the two.
    const float f = obj.Value * static_cast<float>(s);
    const std::int32_t w = Whole(obj, s);
    AttributeChangeVO& c = *change_;
    Cint& hp = c.ViewHPValue;
    // Rule B: the gain of the maximum is added; a loss only caps the current hit points.
    auto maximumChange = [&](auto change) {
        // The maximum is read on both sides of the change, so percentages are included in the
        // difference. With 60 of 100 hit points, a rise of the maximum to 120 gives 80.
        // Withdrawing it leaves 80, but 110 would be cut to 100.
        const std::int32_t m0 = cur_->HP();
        change();
        const std::int32_t m1 = cur_->HP();
        // The sign of the signed value decides, not `isAdd`: withdrawing an effect of -20 gives 20
        // and counts as a gain.
        if (w > 0)
            hp.SetProperty(hp.Value() + (m1 - m0));
        else if (hp.Value() > m1)
            hp.SetProperty(m1);
    };
    switch (static_cast<ComponentEffectiveType>(obj.AttributeID)) {
        case ComponentEffectiveType::CurHP: c.CHP(c.CHP() + w); break;
        case ComponentEffectiveType::HP: {
            // Unlike maximumChange, a gain here adds the effect's own whole value to the current
            // hit points, not the measured rise of the maximum.
            c.HP(c.HP() + w);
            if (w > 0)
                hp.SetProperty(hp.Value() + w);
            else if (hp.Value() > cur_->HP())
                hp.SetProperty(cur_->HP());
            break;
        }
        case ComponentEffectiveType::MoveSpeed:
            c.MoveSpeed(c.MoveSpeed() + f);
            // The unit is handed the resulting speed, so the modifier has to be changed before
            // this read.
            unit_.SetSpeed(cur_->MoveSpeed());
            break;
        case ComponentEffectiveType::Atk: c.Atk(c.Atk() + w); break;
        case ComponentEffectiveType::RangeMin: c.RangeMin(c.RangeMin() + f); break;
        case ComponentEffectiveType::RangeMax: c.RangeMax(c.RangeMax() + f); break;
        case ComponentEffectiveType::AtkBaseCD: c.AtkBaseCD(c.AtkBaseCD() + f); break;
        case ComponentEffectiveType::AtkCount: c.AtkCount(c.AtkCount() + w); break;
        case ComponentEffectiveType::AtkSpeed: c.AtkSpeed(c.AtkSpeed() + f); break;
        case ComponentEffectiveType::CurHPP: c.HPP(c.HPP() + w); break;
        case ComponentEffectiveType::HPP: maximumChange([&] { c.HPP(c.HPP() + w); }); break;
        case ComponentEffectiveType::MoveSpeedP:
            // Only the whole part counts here: a value of 12.5 adds 12, whereas AtkP below is
            // passed the fraction too.
            c.MoveSpeedP(c.MoveSpeedP() + static_cast<float>(w));
            unit_.SetSpeed(cur_->MoveSpeed());
            break;
        case ComponentEffectiveType::AtkP: c.AtkP(c.AtkP() + f); break;
        case ComponentEffectiveType::RangeMinP: c.RangeMinP(c.RangeMinP() + w); break;
        case ComponentEffectiveType::RangeMaxP: c.RangeMaxP(c.RangeMaxP() + w); break;
        case ComponentEffectiveType::DamageCorrect: c.DamageCorrect(c.DamageCorrect() + f); break;
        case ComponentEffectiveType::StatusSustain: c.StatusSustain(c.StatusSustain() + f); break;
        case ComponentEffectiveType::DetectedRange: c.SearchRange(c.SearchRange() + f); break;
        case ComponentEffectiveType::RangeValue: c.RangeValue(c.RangeValue() + f); break;
        case ComponentEffectiveType::DamageCorrect2: c.DamageCorrect2(c.DamageCorrect2() + f); break;
        case ComponentEffectiveType::AttackCorrect: c.AttackCorrect(c.AttackCorrect() + f); break;
        case ComponentEffectiveType::AttackCorrect2: c.AttackCorrect2(c.AttackCorrect2() + f); break;
        case ComponentEffectiveType::ChangeType: c.ChangeType(c.ChangeType() + w); break;
        case ComponentEffectiveType::ChangeCamp: c.ChangeCamp(c.ChangeCamp() + w); break;
        case ComponentEffectiveType::SkillCount: c.SkillAddCount(c.SkillAddCount() + w); break;
        case ComponentEffectiveType::BaseHP: maximumChange([&] { c.BaseHP(c.BaseHP() + w); }); break;
        case ComponentEffectiveType::BaseHPP: maximumChange([&] { c.BaseHPP(c.BaseHPP() + w); }); break;
        case ComponentEffectiveType::BaseAttack: c.BaseAttack(c.BaseAttack() + w); break;
        case ComponentEffectiveType::BaseAttackP: c.BaseAtkP(c.BaseAtkP() + w); break;
        case ComponentEffectiveType::BaseSkillAtkP: c.BaseSkillAtkP(c.BaseSkillAtkP() + w); break;
        case ComponentEffectiveType::BaseAtkBaseCD: c.BaseAtkBaseCD(c.BaseAtkBaseCD() + static_cast<float>(w)); break;
        case ComponentEffectiveType::BaseAtkBaseCDP:
            c.BaseAtkBaseCDP(c.BaseAtkBaseCDP() + static_cast<float>(w));
            break;
        // Returns before the refresh, as no modifier has changed.
        default: engine::log::Error("UnKnown EffectType = {}", obj.AttributeID); return;
    }
    // The stats are recomputed right away only if the modifiers ask for it.
    if (c.needRefresh) cur_->RefreshValue();
}

void UnitAttributes::RecoverHP(std::int32_t value) {
    if (value <= 0 || !has_) return;
    const std::int32_t maximum = cur_->HP();
    Cint& hp = change_->ViewHPValue;
    // Hit points at or above the maximum are left alone; without this the minimum below could
    // lower them. Otherwise 90 of 100 with a value of 25 ends at 100.
    if (cur_->CurHP() >= maximum) return;
    hp.SetProperty(std::min(maximum, hp.Value() + value));
}

// Uses the maximum with the present modifiers, so effects should be applied before a unit is
// filled up.
void UnitAttributes::Reset() { change_->ViewHPValue.SetProperty(cur_->HP()); }

std::int32_t UnitAttributes::ScaleDamage(std::int32_t damage, const UnitInterActiveObject* attach) const {
    float d = static_cast<float>(damage);
    // The fraction is dropped after each side's corrections, so the two steps can't be merged.
    // Damage 15 with an attacker's correction of 10 gives 16.5, cut to 16; a correction of 100 on
    // this unit then gives 32, not 33. Without an attacker's object only this unit's corrections
    // apply.
    if (attach) d = std::trunc((attach->AttackCorrect / 100.f + 1.f) * d * (attach->AttackCorrect2 / 100.f + 1.f));
    d = std::trunc((cur_->DamageCorrect() / 100.f + 1.f) * d * (cur_->DamageCorrect2() / 100.f + 1.f));
    return static_cast<std::int32_t>(d);
}

} // namespace KV
