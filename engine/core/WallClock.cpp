/*
 * Holds the calendar clock the program reads, the system's unless another is set, and gets UTC and
 * the local offset from the operating system.
 */
#include "engine/core/WallClock.h"

#include <ctime>

namespace engine {
namespace {
std::shared_ptr<WallClock>& current() {
    static std::shared_ptr<WallClock> clock = std::make_shared<SystemWallClock>();
    return clock;
}
} // namespace

// The reference is good only until the next Set, which may destroy the clock behind it.
const WallClock& WallClock::Get() { return *current(); }

void WallClock::Set(std::shared_ptr<WallClock> clock) {
    current() = clock ? std::move(clock) : std::make_shared<SystemWallClock>();
}

std::int64_t SystemWallClock::UtcMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t SystemWallClock::LocalOffsetSeconds(std::int64_t utcMilliseconds) const {
    std::time_t t = static_cast<std::time_t>(utcMilliseconds / 1000);
    std::tm local{};
    // Converting the given moment, not the present one, picks the daylight-saving offset in force
    // then.
    localtime_r(&t, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff);
}

} // namespace engine
