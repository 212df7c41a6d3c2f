#include "ui/rewards/daily/DailyGiftCountdown.h"

#include <algorithm>

#include "core/helpers/TimeHelper.h"
#include "ui/widgets/DailySellClock.h"

namespace KV {
namespace {

// Whole minutes left, one more from two seconds into a minute.
std::int64_t RoundedMinutes(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(seconds, 0);
    return seconds / 60 + (seconds % 60 >= 2 ? 1 : 0);
}

} // namespace

std::int64_t DailyGiftCountdown::Hours(std::int64_t seconds) { return RoundedMinutes(seconds) / 60; }

std::int64_t DailyGiftCountdown::Minutes(std::int64_t seconds) { return RoundedMinutes(seconds) % 60; }

std::string DailyGiftCountdown::Text(const std::string& format, std::int64_t seconds) {
    // The mall's line with the seconds left out; under two seconds it reads one minute
    // rather than losing the minutes too.
    const std::int64_t shown = std::max<std::int64_t>(RoundedMinutes(seconds), 1) * 60;
    return DailySellClock::Text(format, shown);
}

std::string DailyGiftCountdown::ToMidnight(const std::string& format) {
    return Text(format, TimeHelper::GetSecondsToNextDay(TimeHelper::NowTicks()));
}

} // namespace KV
