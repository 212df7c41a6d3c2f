/*
 * Fills a buff trigger for use and empties it again, where emptying resets only the row and the
 * owner.
 */
#include "battle/combat/BuffTrigger.h"

namespace KV {

BuffTrigger& BuffTrigger::Set(ABuff* owener, const BuffTriggerVO& btvo, std::int32_t buffid) {
    VO = btvo;
    // A MaxTime of 3 stays 3, while 0 or below becomes -1.
    RemainExcuteTimes = btvo.MaxTime > 0 ? btvo.MaxTime : -1;
    BuffId = buffid;
    CD = ParkedCD;
    Owner = owener;
    ActivateOccasion = btvo.ActivateOccasion;
    return *this;
}

void BuffTrigger::Clear() {
    VO = BuffTriggerVO{};
    Owner = nullptr;
}

} // namespace KV
