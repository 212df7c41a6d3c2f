/*
 * Gives a fixed number to each attribute that an attribute effect can change.
 */
#pragma once
#include <cstdint>

namespace KV {

// The attribute an attribute effect changes; there is no value 9.
enum class ComponentEffectiveType : std::int32_t {
    CurHP = 0,
    HP = 1,
    MoveSpeed = 2,
    Atk = 3,
    RangeMin = 4,
    RangeMax = 5,
    AtkBaseCD = 6,
    AtkCount = 7,
    AtkSpeed = 8,
    // Numbering resumes at 10 after the gap. Every value is written out, so adding or moving a
    // line leaves the other numbers as they are.
    CurHPP = 10,
    HPP = 11,
    MoveSpeedP = 12,
    AtkP = 13,
    RangeMinP = 14,
    RangeMaxP = 15,
    DamageCorrect = 16,
    StatusSustain = 17,
    DetectedRange = 18,
    RangeValue = 19,
    DamageCorrect2 = 20,
    AttackCorrect = 21,
    AttackCorrect2 = 22,
    ChangeType = 23,
    ChangeCamp = 24,
    SkillCount = 25,
    BaseHP = 26,
    BaseHPP = 27,
    BaseAttack = 28,
    BaseAttackP = 29,
    BaseSkillAtkP = 30,
    BaseAtkBaseCD = 31,
    BaseAtkBaseCDP = 32,
};

} // namespace KV
