#pragma once
#include <cstdint>

#include "battle/combat/attributes/AttackTargetType.h"
#include "contracts/AttributeChangeVO.h"
#include "data/tables/unit/UnitVO.h"

namespace KV {

// A unit's current stats, computed from its record copy and its modifiers. Reads
// recompute every stat once after any modifier changed.
class AttributeCurVO {
public:
    // Empty: the subclass fills the record and the modifiers itself.
    AttributeCurVO() = default;
    AttributeCurVO(UnitVO vo, AttributeChangeVO& changeAttr);
    virtual ~AttributeCurVO() = default;
    AttributeCurVO(const AttributeCurVO&) = delete;
    AttributeCurVO& operator=(const AttributeCurVO&) = delete;

    // Replaces the record and recomputes; the cached attack heights stay.
    void ResetVO(UnitVO vo);
    virtual void RefreshValue();

    virtual std::int32_t HP();
    std::int32_t MoveSpeed();
    std::int32_t Atk();
    float RangeMin();
    float SquareRangeMin();
    float RangeMax();
    float SquareRangeMax();
    float AtkBaseCD();
    std::int32_t AtkCount();
    std::int32_t SkillAddCount();
    std::int32_t BaseSkillAtkP();
    float AtkCD();
    std::int32_t MaxComponentNum();
    float SearchRange();
    float RangeValue();
    std::int32_t Type();
    std::int32_t Camp();

    std::int32_t CurHP();
    float AtkSpeed();
    float DamageCorrect();
    float DamageCorrect2();
    float AttackCorrect();
    float AttackCorrect2();
    float StatusSustain();
    float AttackInterval();

    // Mapped from the record's TargetHeight on first read and kept.
    KV::AttackTargetType AttackTargetType();

    const UnitVO& VO() const { return vo_; }
    AttributeChangeVO* ChangeAttr() const { return changeAttr_; }
    // How many times the stats were recomputed.
    std::int32_t RefreshCount() const { return refreshCount_; }

protected:
    void RefreshIfDirty();

    UnitVO vo_;
    AttributeChangeVO* changeAttr_ = nullptr;
    std::int32_t hp = 0;
    std::int32_t moveSpeed = 0;
    std::int32_t atk = 0;
    float rangeMin = 0.f;
    float squareRangeMin = 0.f;
    float rangeMax = 0.f;
    float squareRangeMax = 0.f;
    float atkBaseCD = 0.f;
    std::int32_t atkCount = 0;
    std::int32_t skillAddCount = 0;
    std::int32_t baseSkillAtkP = 0;
    float atkCD = 0.f;
    std::int32_t maxComponentNum = 0;
    float searchRange = 0.f;
    float rangeValue = 0.f;
    std::int32_t type = 0;
    std::int32_t camp = 0;
    KV::AttackTargetType attackTargetType = KV::AttackTargetType::Null;

private:
    std::int32_t refreshCount_ = 0;
};

} // namespace KV
