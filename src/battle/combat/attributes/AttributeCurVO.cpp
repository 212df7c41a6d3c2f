/*
 * Computes a unit's current stats from its record and a shared modifier object. A changed modifier
 * only raises needRefresh; the next getter call then recomputes every stat in one pass and clears
 * the flag, so later reads just return stored fields. RefreshValue is virtual, which lets a
 * subclass replace single results after the common pass.
 */
#include "battle/combat/attributes/AttributeCurVO.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace KV {

AttributeCurVO::AttributeCurVO(UnitVO vo, AttributeChangeVO& changeAttr) : vo_(std::move(vo)), changeAttr_(&changeAttr) {
    // Inside this constructor the call reaches this class's version only, so a subclass that
    // overrides RefreshValue has to refresh again from its own constructor.
    RefreshValue();
}

void AttributeCurVO::ResetVO(UnitVO vo) {
    vo_ = std::move(vo);
    if (changeAttr_) changeAttr_->needRefresh = true;
    RefreshValue();
}

void AttributeCurVO::RefreshIfDirty() {
    if (changeAttr_ && changeAttr_->needRefresh) RefreshValue();
}

void AttributeCurVO::RefreshValue() {
    if (!changeAttr_) return;
    AttributeChangeVO& c = *changeAttr_;
    const UnitVO& r = vo_;
    // Clearing the flag is what keeps the following reads from recomputing.
    c.needRefresh = false;
    ++refreshCount_;

    // Percent modifiers enter as factors; whole results are floor(x + 0.49), all in
    // single precision and evaluated left to right.
    const float hpSum = static_cast<float>(c.LevelHp() + r.HP + c.BaseHP());
    // The flat c.HP() is added after the percentages and is not scaled by them. With a sum of
    // 1000, HPP 10 and flat 50 the result is 1100 + 50 = 1150.
    hp = c.HP() + static_cast<std::int32_t>(std::floor((1.f + c.BaseHPP() / 100.f) * hpSum * (1.f + c.HPP() / 100.f) *
                                                           (1.f + r.HPStrengthen / 100.f) +
                                                       0.49f));

    // An exact half rounds down: Mobility 105 at -50 percent gives 52.5 + 0.49 = 52.99, so 52.
    moveSpeed = static_cast<std::int32_t>(std::floor((1.f + c.MoveSpeedP() / 100.f) * r.Mobility + 0.49f)) +
                static_cast<std::int32_t>(c.MoveSpeed());
    // Slows can add up past -100 percent; the unit then stands still instead of getting a negative
    // speed.
    moveSpeed = std::max(moveSpeed, 0);

    const float atkSum = static_cast<float>(r.ATK + c.LevelAtk() + c.BaseAttack());
    atk = c.Atk() + static_cast<std::int32_t>(std::floor((1.f + c.AtkP() / 100.f) *
                                                             ((1.f + c.BaseAtkP() / 100.f) * atkSum) *
                                                             (1.f + r.ATKStrengthen / 100.f) +
                                                         0.49f));
    // However strong the reductions are, at least 1 attack remains.
    atk = std::max(atk, 1);

    rangeMin = std::max(c.RangeMin() + r.RangeMin * (1.f + c.RangeMinP() / 100.f), 0.f);
    squareRangeMin = rangeMin * rangeMin;
    // The reach never falls below the unit's own hit radius. A record range of 5 with 20 percent
    // and flat 1 gives 7.
    rangeMax = std::max(c.RangeMax() + r.RangeMax * (1.f + c.RangeMaxP() / 100.f), r.HitRadius);
    squareRangeMax = rangeMax * rangeMax;

    // The modifier counts extra attacks only, so without one the count is 1.
    atkCount = c.AtkCount() + 1;
    // Percentages divide the cooldown, so a higher value means faster attacks: a cooldown of 2 at
    // 25 percent gives 1.6.
    atkBaseCD = (r.Cooldown + c.BaseAtkBaseCD()) / (1.f + c.BaseAtkBaseCDP() / 100.f);

    // Two decimals, halves to even (the default rounding mode), in double precision.
    const double x = static_cast<double>(atkBaseCD / (1.f + c.AtkSpeed() / 100.f));
    // The flat change comes after the speed division and before the rounding. A base of 1.6 at 50
    // percent attack speed gives 1.0667, stored as 1.07.
    const double rounded = std::nearbyint((x + static_cast<double>(c.AtkBaseCD())) * 100.0) / 100.0;
    // Keeps at least 0.1 between attacks, even when the flat change is strongly negative.
    atkCD = std::max(static_cast<float>(rounded), 0.1f);

    // Capped at 4 whatever the modifiers add: 3 + 2 still gives 4.
    maxComponentNum = std::min(r.ComponentMax + c.ChangeMaxComponentNum(), 4);
    searchRange = c.SearchRange() + static_cast<float>(r.SearchRange);
    rangeValue = std::max(r.RangeValue + c.RangeValue(), 0.f);
    // The modifiers shift type and camp by an offset; they do not replace the record's value.
    type = r.Type + c.ChangeType();
    camp = r.Camp + c.ChangeCamp();
    skillAddCount = c.SkillAddCount();
    baseSkillAtkP = c.BaseSkillAtkP();
}

// FIELD is pasted in as an expression and evaluated after the refresh, so a getter may return a
// stored field or read the modifiers directly.
#define KV_REFRESHED_GETTER(TYPE, NAME, FIELD) \
    TYPE AttributeCurVO::NAME() {              \
        RefreshIfDirty();                      \
        return FIELD;                          \
    }
// The entries that read changeAttr_ directly give 0 when no modifiers are attached.
KV_REFRESHED_GETTER(std::int32_t, HP, hp)
KV_REFRESHED_GETTER(std::int32_t, MoveSpeed, moveSpeed)
KV_REFRESHED_GETTER(std::int32_t, Atk, atk)
KV_REFRESHED_GETTER(float, RangeMin, rangeMin)
KV_REFRESHED_GETTER(float, SquareRangeMin, squareRangeMin)
KV_REFRESHED_GETTER(float, RangeMax, rangeMax)
KV_REFRESHED_GETTER(float, SquareRangeMax, squareRangeMax)
KV_REFRESHED_GETTER(float, AtkBaseCD, atkBaseCD)
KV_REFRESHED_GETTER(std::int32_t, AtkCount, atkCount)
KV_REFRESHED_GETTER(std::int32_t, SkillAddCount, skillAddCount)
KV_REFRESHED_GETTER(std::int32_t, BaseSkillAtkP, baseSkillAtkP)
KV_REFRESHED_GETTER(float, AtkCD, atkCD)
KV_REFRESHED_GETTER(std::int32_t, MaxComponentNum, maxComponentNum)
KV_REFRESHED_GETTER(float, SearchRange, searchRange)
KV_REFRESHED_GETTER(float, RangeValue, rangeValue)
KV_REFRESHED_GETTER(std::int32_t, Type, type)
KV_REFRESHED_GETTER(std::int32_t, Camp, camp)
KV_REFRESHED_GETTER(std::int32_t, CurHP, changeAttr_ ? changeAttr_->ViewHPValue.Value() : 0)
KV_REFRESHED_GETTER(float, AtkSpeed, changeAttr_ ? changeAttr_->AtkSpeed() : 0.f)
KV_REFRESHED_GETTER(float, DamageCorrect, changeAttr_ ? changeAttr_->DamageCorrect() : 0.f)
KV_REFRESHED_GETTER(float, DamageCorrect2, changeAttr_ ? changeAttr_->DamageCorrect2() : 0.f)
KV_REFRESHED_GETTER(float, AttackCorrect, changeAttr_ ? changeAttr_->AttackCorrect() : 0.f)
KV_REFRESHED_GETTER(float, AttackCorrect2, changeAttr_ ? changeAttr_->AttackCorrect2() : 0.f)
KV_REFRESHED_GETTER(float, StatusSustain, changeAttr_ ? changeAttr_->StatusSustain() : 0.f)
KV_REFRESHED_GETTER(float, AttackInterval, vo_.AttackInterval)
#undef KV_REFRESHED_GETTER

AttackTargetType AttributeCurVO::AttackTargetType() {
    // Null doubles as the mark for not mapped yet.
    if (attackTargetType != KV::AttackTargetType::Null) return attackTargetType;
    switch (vo_.TargetHeight) {
        // 5 is Earth (1) and Sky (4) combined; it has no enumerator of its own.
        case 0: attackTargetType = static_cast<KV::AttackTargetType>(5); break;
        case 1: attackTargetType = KV::AttackTargetType::Earth; break;
        case 2: attackTargetType = KV::AttackTargetType::Sky; break;
        // An unknown height is not cached, so the next read maps it again.
        default: return KV::AttackTargetType::Null;
    }
    return attackTargetType;
}

} // namespace KV
