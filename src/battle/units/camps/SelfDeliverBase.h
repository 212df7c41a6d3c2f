#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "battle/units/camps/ACampBase.h"
#include "data/tables/monster/LevelSubSchedule.h"

namespace KV {

// An enemy base that releases monster batches from one birth point: each batch is one
// sub-schedule of its plan, and the next batch starts once every monster of the
// current one was spawned and lost again.
class SelfDeliverBase : public ACampBase {
public:
    KV_FRAMEWORK_PARENT(SelfDeliverBase, ACampBase)
    SelfDeliverBase() : ACampBase(CampType::SelfDeliverCamp, "SelfDeliverBase") {}

    void Init(UnitVO vo) override;
    void OnDormancy() override;

    std::int32_t DeliverPoint() const { return DeliverPoint_; }
    void DeliverPoint(std::int32_t point) { DeliverPoint_ = point; }
    void SetPlans(std::deque<LevelSubSchedule> plan, std::int32_t buildPoint);
    // Schedules the spawns of the plan's next sub-schedule at this base's birth point;
    // a looping sub-schedule goes back to the end of the plan.
    void StartOneDeliverBatch();
    void RegisterBornUnit(std::uint64_t id);
    void UnRegisterBornUnit(std::uint64_t id);

    std::int32_t BatchPlanCount() const { return BatchPlanCount_; }
    std::int32_t BatchAddCount() const { return BatchAddCount_; }
    std::int32_t BatchRemoveCount() const { return BatchRemoveCount_; }
    const std::set<std::uint64_t>& HoldUnits() const { return HoldUnits_; }

private:
    std::int32_t DeliverPoint_ = -1;
    std::deque<LevelSubSchedule> DeliverPlan_;
    std::vector<std::unique_ptr<qo_Timer::Handle>> monsterTimeHandles_;
    LevelSubSchedule curSchedule_;
    std::int32_t BatchPlanCount_ = 0;
    std::set<std::uint64_t> HoldUnits_;
    std::int32_t BatchAddCount_ = 0;
    std::int32_t BatchRemoveCount_ = 0;
};

} // namespace KV
