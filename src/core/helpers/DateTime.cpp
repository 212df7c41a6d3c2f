/*
 * Converts between calendar parts and a tick count by way of a day number, where day 0 is
 * 0001-01-01. Calculations run on years that start in March and on eras of 400 years, or 146097
 * days. The getters recompute their part from Ticks on each call.
 */
#include "core/helpers/DateTime.h"

namespace KV {
namespace {
// Days since 0001-01-01 of a proleptic Gregorian date, and back.
std::int64_t daysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February belong to the previous March-based year, which puts the leap day at the
    // very end of a year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The expression yields the days before each month counted from March: 0 for March, 31 for
    // April, 306 for January.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 0001-01-01 counts 306 days from the March start, so subtracting 306 makes it day 0.
    return era * 146097 + static_cast<std::int64_t>(doe) - 306;  // 0 = 0001-01-01
}

struct Civil {
    std::int64_t y;
    unsigned m, d;
};
Civil civilFromDays(std::int64_t z) {
    z += 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, so that dividing by 365 gives the year within the
    // era.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {y + (m <= 2), m, d};
}
} // namespace

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
    std::int64_t days = daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Parts are not range-checked; hour 24 carries into the next day.
    return DateTime{days * TicksPerDay + (hour * 3600LL + minute * 60LL + second) * TicksPerSecond};
}

int DateTime::Year() const { return static_cast<int>(civilFromDays(Ticks / TicksPerDay).y); }
int DateTime::Month() const { return static_cast<int>(civilFromDays(Ticks / TicksPerDay).m); }
int DateTime::Day() const { return static_cast<int>(civilFromDays(Ticks / TicksPerDay).d); }
int DateTime::Hour() const { return static_cast<int>((Ticks % TicksPerDay) / (3600 * TicksPerSecond)); }
int DateTime::Minute() const { return static_cast<int>((Ticks % (3600 * TicksPerSecond)) / (60 * TicksPerSecond)); }
int DateTime::Second() const { return static_cast<int>((Ticks % (60 * TicksPerSecond)) / TicksPerSecond); }

} // namespace KV
