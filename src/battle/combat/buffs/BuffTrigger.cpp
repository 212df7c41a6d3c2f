/*
 * Set writes every field, so a reused trigger carries nothing over; Clear drops the record and the
 * owner pointer while it is parked.
 */
#include "battle/combat/buffs/BuffTrigger.h"

namespace KV {

BuffTrigger& BuffTrigger::Set(ABuff* owner, const BuffTriggerVO& btvo, std::int32_t buffId) {
    VO = btvo;
    // MaxTime 3 allows three firings; 0 or less means no limit.
    RemainExecuteTimes = btvo.MaxTime > 0 ? btvo.MaxTime : -1;
    BuffId = buffId;
    CD = ParkedCD;
    Owner = owner;
    ActivateOccasion = btvo.ActivateOccasion;
    return *this;
}

void BuffTrigger::Clear() {
    VO = BuffTriggerVO{};
    Owner = nullptr;
}

} // namespace KV
