#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/WallClock.h"

namespace app {

// The calendar clock of a run whose frames go as fast as the machine allows: it moves
// by the frames, one step each, so the pages that measure time between taps or until a
// countdown ends see the same time as the game and a run depends on its seed only, not
// on the machine's load. It stands in for the system clock while it lives.
class FrameWallClock {
public:
    FrameWallClock(std::int64_t startUtcMilliseconds, float step);
    ~FrameWallClock();
    FrameWallClock(const FrameWallClock&) = delete;
    FrameWallClock& operator=(const FrameWallClock&) = delete;

    // One frame ran: the clock stands at the start plus the frames' steps.
    void Advance();
    std::int64_t Start() const { return start_; }

    // A start `frames` steps before the system clock's now: a run of that many frames
    // then stores no time point ahead of the real clock.
    static std::int64_t StartBefore(int frames, float step);
    // `start`, or a second after the latest time point the database at `databasePath`
    // holds (the stamina and farm clocks of both saves) when that lies later: a run
    // soon after another one, whose frames ran ahead of the real clock, goes on from
    // where that one's clock stood instead of finding its time points in the future.
    static std::int64_t NotBeforeStored(std::int64_t start, const std::string& databasePath);

private:
    std::shared_ptr<engine::ManualWallClock> clock_;
    std::int64_t start_;
    double step_;
    std::int64_t frames_ = 0;
};

} // namespace app
