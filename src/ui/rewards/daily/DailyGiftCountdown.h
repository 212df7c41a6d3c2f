#pragma once
#include <cstdint>
#include <string>

namespace KV {

// The line a taken daily gift shows until the next local midnight: a template whose
// two "#" stand for the hours and the minutes left. The minutes count up from two
// seconds past a whole minute, carrying into the hour (59 min 59 s reads 1 h 0 min);
// below an hour the hours and the text up to the minutes are left out.
struct DailyGiftCountdown {
    // The hours and minutes shown for `seconds` left (not negative).
    static std::int64_t Hours(std::int64_t seconds);
    static std::int64_t Minutes(std::int64_t seconds);
    static std::string Text(const std::string& format, std::int64_t seconds);
    // The line for the time left from now to the next local midnight.
    static std::string ToMidnight(const std::string& format);
};

} // namespace KV
