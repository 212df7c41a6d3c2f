/*
 * Reads the wall clock as UTC milliseconds and derives ticks, local dates, day boundaries and
 * duration texts from it. The tick functions work at 10,000 ticks per millisecond, and local time
 * is UTC plus an offset that is looked up once and cached. StartCount and EndCount share one mark,
 * so a single measurement can run at a time. The duration texts are built in the shared Utils
 * buffer, which each function clears first and returns as a copy.
 */
#include "core/helpers/TimeHelper.h"

#include "core/helpers/Utils.h"
#include "engine/core/WallClock.h"

namespace KV {
namespace {
std::int64_t g_offset = -1;
// Tells whether g_offset has been read; the -1 above is just a filler and is never tested.
bool g_offsetKnown = false;
DateTime g_counterPoint = DateTime::MinValue();

// Pads to at least two digits: 7 becomes "07", while 123 stays as it is.
std::string nn(std::int64_t v) {
    std::string s = std::to_string(v);
    if (s.size() < 2) s.insert(s.begin(), '0');
    return s;
}
} // namespace

std::int64_t TimeHelper::ClientNow() { return engine::WallClock::Get().UtcMilliseconds(); }

std::int64_t TimeHelper::ClientNowSeconds() {
    std::int64_t ms = ClientNow();
    return ms / 1000;
}

std::int64_t TimeHelper::NowTicks() { return epoch + ClientNow() * 10000; }

DateTime TimeHelper::ClientDateNow() { return DateTime{NowTicks() + TimeOffsetUtc()}; }

std::int64_t TimeHelper::GetTimeInterval(DateTime dt0, DateTime dt1) { return GetTimeInterval(dt0.Ticks, dt1.Ticks); }

// The order of the arguments does not matter, and a part of a second is dropped.
std::int64_t TimeHelper::GetTimeInterval(std::int64_t time1, std::int64_t time2) {
    std::int64_t d = time1 > time2 ? time1 - time2 : time2 - time1;
    return d / DateTime::TicksPerSecond;
}

std::int64_t TimeHelper::TimeOffsetUtc() {
    if (!g_offsetKnown) {
        g_offset = engine::WallClock::Get().LocalOffsetSeconds(ClientNow()) * DateTime::TicksPerSecond;
        g_offsetKnown = true;
    }
    return g_offset;
}

// Takes UTC ticks and compares local dates. With an offset of 8 hours, 15:00 and 17:00 UTC are
// 23:00 and 01:00 local, so they fall on different days.
bool TimeHelper::IsSameDay(std::int64_t time1, std::int64_t time2) {
    DateTime a{time1 + TimeOffsetUtc()};
    DateTime b{time2 + TimeOffsetUtc()};
    return a.Year() == b.Year() && a.Month() == b.Month() && a.Day() == b.Day();
}

std::int64_t TimeHelper::GetSecondsFromThisDay(std::int64_t time1) {
    std::int64_t local = time1 + TimeOffsetUtc();
    std::int64_t inDay = local % DateTime::TicksPerDay;
    // The remainder of a negative number is negative in C++; adding a day brings it back into the
    // range of one day.
    if (inDay < 0) inDay += DateTime::TicksPerDay;
    return inDay / DateTime::TicksPerSecond;
}

// Answers 1 to 86400; exactly at local midnight a full day is left.
std::int64_t TimeHelper::GetSecondsToNextDay(std::int64_t time1) {
    std::int64_t left = 86400 - GetSecondsFromThisDay(time1);
    return left < 0 ? 0 : left;
}

DateTime TimeHelper::NextDay0Clock(DateTime curTime) {
    DateTime next = curTime.Date();
    next.Ticks += DateTime::TicksPerDay;
    return next;
}

void TimeHelper::StartCount() { g_counterPoint = ClientDateNow(); }

// Needs a StartCount before each call, since the mark is cleared here. Both ends carry the same
// cached offset, which cancels out.
float TimeHelper::EndCount() {
    DateTime now = ClientDateNow();
    std::int64_t d = now.Ticks - g_counterPoint.Ticks;
    if (d < 0) d = -d;
    g_counterPoint = DateTime::MinValue();
    return static_cast<float>(static_cast<double>(d) / DateTime::TicksPerSecond);
}

// 3725 gives "01小时02分钟05秒". Below a minute the seconds are not padded.
std::string TimeHelper::SecondsToDays(std::int64_t t) {
    if (t < 0) return "False Time";
    std::int64_t days = t / 86400, hours = (t % 86400) / 3600, minutes = (t % 3600) / 60, seconds = t % 60;
    std::string& sb = Utils::textBuilder();
    sb.clear();
    if (t < 60) {
        sb += std::to_string(seconds) + "秒";
    } else if (t < 3600) {
        sb += nn(minutes) + "分钟" + nn(seconds) + "秒";
    } else if (t < 86400) {
        sb += nn(hours) + "小时" + nn(minutes) + "分钟" + nn(seconds) + "秒";
    } else {
        sb += nn(days) + "天" + nn(hours) + "小时" + nn(minutes) + "分钟" + nn(seconds) + "秒";
    }
    return sb;
}

// Seconds are dropped: 59 gives "0", 125 gives "02", 3725 gives "01h02" and 90061 gives
// "01d01h01m".
std::string TimeHelper::SecondsToMinutes(std::int64_t t) {
    if (t < 0) return "False Time";
    std::int64_t days = t / 86400, hours = (t % 86400) / 3600, minutes = (t % 3600) / 60;
    std::string& sb = Utils::textBuilder();
    sb.clear();
    if (t < 60) {
        sb += "0";
    } else if (t < 3600) {
        sb += nn(minutes);
    } else if (t < 86400) {
        sb += nn(hours) + "h" + nn(minutes);
    } else {
        sb += nn(days) + "d" + nn(hours) + "h" + nn(minutes) + "m";
    }
    return sb;
}

// The meaning of a two-part text changes at one hour: 125 gives "02:05" in minutes and seconds,
// 3725 gives "01:02" in hours and minutes.
std::optional<std::string> TimeHelper::SecondsToHours(std::int64_t t) {
    if (t < 0) return std::nullopt;
    std::int64_t days = t / 86400, hours = (t % 86400) / 3600, minutes = (t % 3600) / 60, seconds = t % 60;
    std::string& sb = Utils::textBuilder();
    sb.clear();
    if (t < 60) {
        sb += "0:" + nn(seconds);
    } else if (t < 3600) {
        sb += nn(minutes) + ":" + nn(seconds);
    } else if (t < 86400) {
        sb += nn(hours) + ":" + nn(minutes);
    } else {
        sb += nn(days) + ":" + nn(hours) + ":" + nn(minutes);
    }
    return sb;
}

// Two-part texts are hours and minutes here, so 125 gives "00:02".
std::optional<std::string> TimeHelper::SecondsToMinus(std::int64_t t) {
    if (t < 0) return std::nullopt;
    std::int64_t days = t / 86400, hours = (t % 86400) / 3600, minutes = (t % 3600) / 60;
    std::string& sb = Utils::textBuilder();
    sb.clear();
    if (t < 60) {
        sb += "00:00";
    } else if (t < 3600) {
        sb += "00:" + nn(minutes);
    } else if (t < 86400) {
        sb += nn(hours) + ":" + nn(minutes);
    } else {
        sb += nn(days) + ":" + nn(hours) + ":" + nn(minutes);
    }
    return sb;
}

void TimeHelper::ResetCache() {
    g_offsetKnown = false;
    g_offset = -1;
    g_counterPoint = DateTime::MinValue();
}

} // namespace KV
