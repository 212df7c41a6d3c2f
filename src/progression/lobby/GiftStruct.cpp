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

} // namespace KV
