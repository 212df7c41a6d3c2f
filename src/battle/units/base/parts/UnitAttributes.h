#pragma once
#include <cstdint>
#include <memory>

#include "battle/combat/attributes/AttributeCurVO.h"
#include "contracts/AttributeChangeVO.h"

namespace KV {

class AUnit;
struct ComponentObj;
struct UnitInterActiveObject;
struct UnitVO;

// A unit's attributes: the modifiers (AttributeChangeVO, which holds the current hit
// points) and the current stats built over them from the record. Until the unit is
// built from a record it has the empty record's stats and counts as without attributes.
class UnitAttributes {
public:
    explicit UnitAttributes(AUnit& unit);

    // The stats read lazily (a read may bring them up to date), so a const unit reads
    // them too.
    AttributeCurVO& Cur() const { return *cur_; }
    AttributeChangeVO& Change() const { return *change_; }
    bool Has() const { return has_; }
    bool IsAlive() const { return has_ && cur_->CurHP() > 0; }

    // Fresh modifiers and the record's stats over them.
    void Build(const UnitVO& vo);
    // The record's stats over the modifiers there are; the current hit points stay.
    void Rebuild(const UnitVO& vo);
    // Back to the empty record's stats and no attributes.
    void Clear();
    // A kind's own stats, built over Change().
    void Replace(std::unique_ptr<AttributeCurVO> cur) { cur_ = std::move(cur); }

    // Adds or withdraws one attribute effect and keeps the current hit points in line;
    // a speed change reaches the unit's SetSpeed. An unknown effect is logged and ignored.
    void Apply(const ComponentObj& componentObj, bool isAdd);
    // Up to the maximum; nothing without attributes or for a value of 0 or less.
    void RecoverHP(std::int32_t value);
    // Full hit points.
    void Reset();
    // The damage after the attacker's and then this unit's corrections, in single precision.
    std::int32_t ScaleDamage(std::int32_t damage, const UnitInterActiveObject* attach) const;

private:
    AUnit& unit_;
    bool has_ = false;
    std::unique_ptr<AttributeChangeVO> change_;
    std::unique_ptr<AttributeCurVO> cur_;
};

} // namespace KV
