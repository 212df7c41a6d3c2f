#include "progression/lobby/GiftStruct.h"

#include "core/helpers/TimeHelper.h"

namespace KV {

GiftStruct::GiftStruct(std::int32_t idx, std::int64_t nextTime, std::int32_t cnt)
    : Index(idx), NextTime(nextTime), Count(cnt) {}

bool GiftStruct::IsValueEqual(const GiftStruct& giftStruct) const {
    return Index == giftStruct.Index && NextTime == giftStruct.NextTime && Count == giftStruct.Count;
}

bool GiftStruct::StartPhysRecoverCount(std::int64_t timeTick) {
    if (timeTick == 0 && NextTime != 0) return false;
    NextTime = timeTick == 0 ? TimeHelper::ClientNowSeconds() : timeTick;
    return true;
}

bool GiftStruct::IsAvailable() const { return NextTime < TimeHelper::ClientNowSeconds(); }

bool GiftStruct::EndPhysRecoverCount() {
    if (NextTime <= 0) return false;
    NextTime = 0;
    return true;
}

bool GiftStruct::ReadDaily(std::int64_t coolDown) {
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    bool changed = false;
    if (NextTime > now + coolDown) {
        NextTime = now + coolDown;
        changed = true;
    }
    // The day of the take, not the day its cool-down ends: a take just before midnight
    // counts for the day it was made. A stored time before the epoch is not a take of
    // today (and would overflow the clock's ticks): it counts as taken on 1970-01-01.
    const std::int64_t taken = NextTime < coolDown ? 0 : NextTime - coolDown;
    if (Count != 0 && !TimeHelper::IsSameDay(TimeHelper::SecondsToTicks(taken), TimeHelper::NowTicks())) {
        Count = 0;
        changed = true;
    }
    return changed;
}

} // namespace KV
