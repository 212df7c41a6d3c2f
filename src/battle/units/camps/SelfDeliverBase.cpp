/*
 * Runs a queue of monster batches from one birth point. SetPlans fills the queue,
 * StartOneDeliverBatch turns its front entry into one timer per monster, and the register calls
 * count what was born and lost. The loss that balances the three counters starts the next batch,
 * so the chain feeds itself after the first start.
 */
#include "battle/units/camps/SelfDeliverBase.h"

#include "battle/combat/CombatBattle.h"
#include "contracts/Combater.h"

namespace KV {

void SelfDeliverBase::Init(UnitVO vo) {
    ACampBase::Init(std::move(vo));
    monsterTimeHandles_.clear();
    HoldUnits_.clear();
}

void SelfDeliverBase::OnDormancy() {
    HoldUnits_.clear();
    // A spawn timer left running would still build its monster after the base has gone dormant.
    for (auto& handle : monsterTimeHandles_) handle->Cancel();
    monsterTimeHandles_.clear();
    DeliverPoint_ = -1;
    DeliverPlan_.clear();
    curSchedule_ = {};
    BatchPlanCount_ = BatchAddCount_ = BatchRemoveCount_ = 0;
    ACampBase::OnDormancy();
}

void SelfDeliverBase::SetPlans(std::deque<LevelSubSchedule> plan, std::int32_t buildPoint) {
    DeliverPlan_ = std::move(plan);
    DeliverPoint_ = buildPoint;
}

void SelfDeliverBase::StartOneDeliverBatch() {
    if (DeliverPlan_.empty()) return;
    BatchPlanCount_ = BatchAddCount_ = BatchRemoveCount_ = 0;
    // Drops the handles that are no longer active, so the list does not grow with each batch.
    std::erase_if(monsterTimeHandles_, [](const auto& handle) { return !handle->Active(); });
    curSchedule_ = std::move(DeliverPlan_.front());
    DeliverPlan_.pop_front();
    for (const MonsterObj& monster : curSchedule_.monsters) {
        if (monster.Point != DeliverPoint_) continue;
        for (float wait : monster.WaitTime) {
            // Numbers the spawns across the whole batch: waits {1, 2} of one monster and {3} of
            // the next get 0, 1 and 2.
            const std::int32_t priority = BatchPlanCount_;
            auto handle = std::make_unique<qo_Timer::Handle>();
            qo_Timer::In(wait,
                         qo_Timer::Callback(
                             [fight = Fight(), monster, priority] {
                                 if (fight)
                                     fight->Units().BuildEnemyWarrior(monster, static_cast<std::int32_t>(Combater::Enemy),
                                                                priority);
                             },
                             "SelfDeliverBase.Spawn"),
                         handle.get());
            monsterTimeHandles_.push_back(std::move(handle));
            ++BatchPlanCount_;
        }
    }
    if (curSchedule_.loop == 1) DeliverPlan_.push_back(curSchedule_);
}

void SelfDeliverBase::RegisterBornUnit(std::uint64_t id) {
    // The set makes a repeated id count once.
    if (HoldUnits_.insert(id).second) ++BatchAddCount_;
}

void SelfDeliverBase::UnRegisterBornUnit(std::uint64_t id) {
    if (HoldUnits_.erase(id) == 0) return;
    ++BatchRemoveCount_;
    // With 3 planned, 2 born and 2 lost the batch still waits for its third monster; at 3, 3 and 3
    // it ends.
    if (BatchPlanCount_ == BatchRemoveCount_ && BatchRemoveCount_ == BatchAddCount_) StartOneDeliverBatch();
}

} // namespace KV
