#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/helpers/DateTime.h"

namespace KV {

// The game's calendar clock (read through engine::WallClock), day boundaries and
// duration texts. Main thread only.
class TimeHelper {
public:
    static constexpr std::int64_t epoch = 621355968000000000LL;

    static std::int64_t ClientNow();
    static std::int64_t Now() { return ClientNow(); }
    static std::int64_t ClientNowSeconds();
    static std::int64_t SecondsToTicks(std::int64_t second) { return epoch + second * DateTime::TicksPerSecond; }
    static std::int64_t NowTicks();
    static DateTime ClientDateNow();
    static std::int64_t GetTimeInterval(DateTime dt0, DateTime dt1);
    static std::int64_t GetTimeInterval(std::int64_t time1, std::int64_t time2);
    // Local time minus UTC, in ticks; taken once per run.
    static std::int64_t TimeOffsetUtc();
    static bool IsSameDay(std::int64_t time1, std::int64_t time2);
    static std::int64_t GetSecondsToNextDay(std::int64_t time1);
    static std::int64_t GetSecondsFromThisDay(std::int64_t time1);
    static DateTime NextDay0Clock(DateTime curTime);
    static void StartCount();
    static float EndCount();

    static std::string SecondsToDays(std::int64_t t);
    static std::string SecondsToMinutes(std::int64_t t);
    static std::optional<std::string> SecondsToHours(std::int64_t t);
    static std::optional<std::string> SecondsToMinus(std::int64_t t);

    // Forgets the cached offset and stops the stopwatch (tests, clock changes).
    static void ResetCache();
};

} // namespace KV
