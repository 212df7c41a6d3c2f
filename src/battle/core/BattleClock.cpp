/*
 * Runs a battle's two repeating timers, one growing the resource record and one feeding SetRemain
 * each second until it reports the time-over.
 */
#include "battle/core/BattleClock.h"

#include "core/define/Define.h"
#include "data/store/RecordCentre.h"

namespace KV {

void BattleClock::StartQi(std::int32_t tag) {
    qi_.Cancel();
    RecordCentre::SetRecordLimit(RecordType::BattleQi, Define::Setting::DefaultQiLimit, tag);
    RecordCentre::SetRecord(RecordType::BattleQi, Define::Setting::DefaultQi, tag);
    // Iterations 0: without end. The record refuses growth at its limit.
    qo_Timer::In(
        1.f, qo_Timer::Callback([tag] { RecordCentre::GetRecord(RecordType::BattleQi, 1, tag); }, "BattleClock.Qi"), 0,
        Define::Setting::DefaultQiGrowTime, &qi_);
}

void BattleClock::StartClock(std::int32_t seconds) {
    clock_.Cancel();
    // Cleared first, because SetRemain ignores every value while the flag is set.
    timeOut_ = false;
    SetRemain(seconds);
    // A start at 0 or below has already ended inside SetRemain, so no timer may follow.
    if (timeOut_) return;
    qo_Timer::In(1.f, qo_Timer::Callback([this] { SetRemain(remain_ - 1); }, "BattleClock.Tick"), 0, 1.f, &clock_);
}

void BattleClock::SetRemain(std::int32_t value) {
    if (timeOut_) return;
    remain_ = value;
    if (onShow) onShow(remain_);
    if (remain_ > 0) return;
    // The flag and the cancel come before the callback, so onTimeOver may call StartClock without
    // the new clock being cancelled afterwards.
    timeOut_ = true;
    clock_.Cancel();
    if (onTimeOver) onTimeOver();
}

void BattleClock::Cancel() {
    clock_.Cancel();
    qi_.Cancel();
}

} // namespace KV
