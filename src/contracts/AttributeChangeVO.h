/*
 * Stores a unit's modifiers as plain numbers behind generated getter and setter pairs. A setter
 * replaces the stored value and raises needRefresh; nothing in the class adds values up, applies
 * them to a stat or lowers the flag again. A caller that contributes an amount therefore reads,
 * adds and writes back, and the code that recomputes the stats has to clear the flag itself.
 */
#pragma once
#include <cstdint>

#include "core/collections/Cint.h"

namespace KV {

// A unit's modifiers: flat and percent additions that components, buffs, levels,
// equipment and run magics add and withdraw. Every setter marks the record dirty so
// that the current stats are recomputed on their next read.
class AttributeChangeVO {
public:
    // Has to be declared, because declaring the copy constructor below, even as deleted, removes
    // the implicit default one.
    AttributeChangeVO() = default;
    AttributeChangeVO(const AttributeChangeVO&) = delete;
    AttributeChangeVO& operator=(const AttributeChangeVO&) = delete;

// Makes two overloads of one name: Atk() reads and Atk(7) writes. To add 5, call Atk(Atk() + 5),
// and to withdraw it Atk(Atk() - 5); a bare Atk(5) would wipe out what other sources had added.
// The flag is raised even when the value does not change. A new modifier needs an entry in the
// list and a private field of the same type.
#define KV_ATTRIBUTE_PROPERTY(TYPE, NAME, FIELD)      \
    TYPE NAME() const { return FIELD; }             \
    void NAME(TYPE value) {                         \
        FIELD = value;                              \
        needRefresh = true;                         \
    }
    KV_ATTRIBUTE_PROPERTY(std::int32_t, LevelAtk, levelAtk)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, LevelHp, levelHp)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, CHP, chp)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, CHPP, chpp)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, HP, hp)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, HPP, hpp)
    KV_ATTRIBUTE_PROPERTY(float, MoveSpeed, moveSpeed)
    KV_ATTRIBUTE_PROPERTY(float, MoveSpeedP, moveSpeedP)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, Atk, atk)
    KV_ATTRIBUTE_PROPERTY(float, AtkP, atkP)
    KV_ATTRIBUTE_PROPERTY(float, RangeMin, rangeMin)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, RangeMinP, rangeMinP)
    KV_ATTRIBUTE_PROPERTY(float, RangeMax, rangeMax)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, RangeMaxP, rangeMaxP)
    KV_ATTRIBUTE_PROPERTY(float, AtkBaseCD, atkBaseCD)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, AtkCount, atkCount)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, SkillAddCount, skillAddCount)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, AtkCD, atkCD)
    KV_ATTRIBUTE_PROPERTY(float, AtkSpeed, atkSpeed)
    KV_ATTRIBUTE_PROPERTY(float, DamageCorrect, damageCorrect)
    KV_ATTRIBUTE_PROPERTY(float, DamageCorrect2, damageCorrect2)
    KV_ATTRIBUTE_PROPERTY(float, AttackCorrect, attackCorrect)
    KV_ATTRIBUTE_PROPERTY(float, AttackCorrect2, attackCorrect2)
    KV_ATTRIBUTE_PROPERTY(float, StatusSustain, statusSustain)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, ChangeMaxComponentNum, changeMaxComponentNum)
    KV_ATTRIBUTE_PROPERTY(float, SearchRange, searchRange)
    KV_ATTRIBUTE_PROPERTY(float, RangeValue, rangeValue)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, ChangeType, changeType)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, ChangeCamp, changeCamp)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, BaseHP, baseHP)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, BaseHPP, baseHPP)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, BaseAttack, baseAttack)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, BaseAtkP, baseAtkP)
    KV_ATTRIBUTE_PROPERTY(std::int32_t, BaseSkillAtkP, baseSkillAtkP)
    KV_ATTRIBUTE_PROPERTY(float, BaseAtkBaseCD, baseAtkBaseCD)
    KV_ATTRIBUTE_PROPERTY(float, BaseAtkBaseCDP, baseAtkBaseCDP)
#undef KV_ATTRIBUTE_PROPERTY

    // True when the current stats must be recomputed.
    bool needRefresh = false;
    // The unit's current hit points, bound by its views.
    Cint ViewHPValue{0};

private:
    // Zero everywhere means no modification, so a new record changes nothing. Code inside the
    // class that writes a field directly skips the dirty flag; go through the setters.
    std::int32_t levelAtk = 0;
    std::int32_t levelHp = 0;
    std::int32_t chp = 0;
    std::int32_t chpp = 0;
    std::int32_t hp = 0;
    // Whole numbers only: HPP(0.5f) would store 0, while the float atkP keeps 0.5. Check the type
    // of a field before passing it a fraction.
    std::int32_t hpp = 0;
    // Repeated adding and withdrawing on a float can leave a tiny remainder, so do not compare it
    // with exactly 0 to tell whether a modifier is left.
    float moveSpeed = 0.f;
    float moveSpeedP = 0.f;
    std::int32_t atk = 0;
    float atkP = 0.f;
    float rangeMin = 0.f;
    std::int32_t rangeMinP = 0;
    float rangeMax = 0.f;
    std::int32_t rangeMaxP = 0;
    float atkBaseCD = 0.f;
    std::int32_t atkCount = 0;
    std::int32_t skillAddCount = 0;
    std::int32_t atkCD = 0;
    float atkSpeed = 0.f;
    float damageCorrect = 0.f;
    float damageCorrect2 = 0.f;
    float attackCorrect = 0.f;
    float attackCorrect2 = 0.f;
    float statusSustain = 0.f;
    std::int32_t changeMaxComponentNum = 0;
    float searchRange = 0.f;
    float rangeValue = 0.f;
    std::int32_t changeType = 0;
    std::int32_t changeCamp = 0;
    // Stored apart from hp, hpp, atk and atkP: writing one of the base fields leaves those
    // untouched.
    std::int32_t baseHP = 0;
    std::int32_t baseHPP = 0;
    std::int32_t baseAttack = 0;
    std::int32_t baseAtkP = 0;
    std::int32_t baseSkillAtkP = 0;
    float baseAtkBaseCD = 0.f;
    float baseAtkBaseCDP = 0.f;
};

} // namespace KV
