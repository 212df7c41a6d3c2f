#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/combat/buffs/ABuff.h"
#include "battle/combat/buffs/BuffTrigger.h"

namespace KV {

// A unit's buffs and buff triggers: adding with the stacking rules, removal queued
// to the unit's next update, trigger registration, count-down and firing. The unit
// base owns one and forwards its buff operations to it.
class BuffHolder {
public:
    using TriggerList = std::vector<std::unique_ptr<BuffTrigger>>;

    explicit BuffHolder(ICombatUnit& owner) : owner_(owner) {}
    ~BuffHolder();
    BuffHolder(const BuffHolder&) = delete;
    BuffHolder& operator=(const BuffHolder&) = delete;

    // Applies the buff record on behalf of atker (may be none).
    void AddBuff(std::int32_t buffId, ICombatUnit* atker);
    void AddTrigger(ABuff* aBuff, const BuffVO& buffVO);
    bool HaveActiveBuff(const ABuff* aBuff) const;
    // The first listed, not yet queued buff with that record id.
    void RemoveBuff(std::int32_t buffId);
    void RemoveBuff(ABuff* aBuff);
    // Recycles the queued buffs and parks the queued triggers.
    void ExecuteRemoveBuffs();
    // Every trigger's CD becomes its record's FirstTime.
    void ActiveBuffTriggers();
    // Occasion 0 for one frame: counts down while the unit fights, then fires.
    void UpdateTimeTriggers(float deltaTime);
    // Fires the triggers of one occasion towards target.
    void TriggerAttack(TriggerType triggerType, ICombatUnit* target, bool ignoreAlive, std::int32_t compareTag);
    // The unit goes back to its pool: buffs recycled without ending, triggers parked.
    void OnDormancy();

    const std::vector<ABuff*>& Buffs() const { return buffs_; }
    const TriggerList& Triggers(TriggerType occasion) const { return buffTriggers_[Index(occasion)]; }

private:
    static std::size_t Index(TriggerType t) { return static_cast<std::size_t>(t); }
    static std::size_t Index(std::int32_t occasion);
    bool Queued(const BuffTrigger* trigger) const;
    void Fire(BuffTrigger& trigger, ICombatUnit* target, bool ignoreAlive);

    ICombatUnit& owner_;
    std::vector<ABuff*> buffs_;
    std::vector<ABuff*> removeBuffs_;
    std::array<TriggerList, 6> buffTriggers_;
    std::vector<const BuffTrigger*> removeTriggers_;
};

} // namespace KV
