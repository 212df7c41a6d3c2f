#pragma once
#include <cstdint>
#include <functional>

#include "core/hub/qo_Timer.h"

namespace KV {

// The two repeating timers of a battle: the deploy resource (BattleQi) that grows by
// one every growth interval up to its limit, and the fight's one-second clock that
// counts the seconds left down to the time-over. Both repeat until cancelled,
// however long the fight's time limit is.
class BattleClock {
public:
    // Called with every value the clock takes (the HUD shows it).
    std::function<void(std::int32_t remain)> onShow;
    // Called once when the clock reaches 0.
    std::function<void()> onTimeOver;

    // Sets the record's limit and start amount and starts the growth 1 s later.
    void StartQi(std::int32_t tag);
    // The clock from `seconds`; the first tick comes 1 s later.
    void StartClock(std::int32_t seconds);
    // Once the time is over, later values are ignored.
    void SetRemain(std::int32_t value);
    std::int32_t Remain() const { return remain_; }
    bool IsTimeOut() const { return timeOut_; }
    bool ClockRunning() const { return clock_.Active(); }
    bool QiRunning() const { return qi_.Active(); }
    void Cancel();

private:
    qo_Timer::Handle clock_;
    qo_Timer::Handle qi_;
    std::int32_t remain_ = 0;
    bool timeOut_ = false;
};

} // namespace KV
