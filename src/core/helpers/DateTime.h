#pragma once
#include <compare>
#include <cstdint>

namespace KV {

// A calendar date and time counted in 100-nanosecond ticks from 0001-01-01 00:00:00.
// Whether it is local or UTC is up to the caller.
struct DateTime {
    std::int64_t Ticks = 0;

    static constexpr std::int64_t TicksPerSecond = 10000000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86400;
    static DateTime MinValue() { return DateTime{0}; }
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    // The same day at 00:00:00.
    DateTime Date() const { return DateTime{Ticks - Ticks % TicksPerDay}; }
    DateTime AddSeconds(double s) const { return DateTime{Ticks + static_cast<std::int64_t>(s * TicksPerSecond)}; }
    bool operator==(const DateTime&) const = default;
    auto operator<=>(const DateTime&) const = default;
};

} // namespace KV
