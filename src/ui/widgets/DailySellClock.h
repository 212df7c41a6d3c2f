#pragma once
#include <cstdint>
#include <string>

namespace KV {

// The daily sells' countdown line: a template whose first three "#" stand for the
// hours, minutes and seconds left. Below an hour the hours and the text up to the
// minutes are left out; below a minute the minutes too.
struct DailySellClock {
    static constexpr char Wildcard = '#';

    // The line for `seconds` left (not negative).
    static std::string Text(const std::string& format, std::int64_t seconds);
};

} // namespace KV
