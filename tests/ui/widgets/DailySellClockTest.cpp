/*
 * Gives DailySellClock::Text a format and a number of seconds and compares the countdown line it
 * returns, without any page or fixture.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/widgets/DailySellClock.h"

namespace {

using KV::DailySellClock;

TEST(DailySellClockTest, TheLineDropsTheHoursBelowAnHourAndTheMinutesBelowAMinute) {
    const std::string en = "New deals in #h #m #s";
    struct Case {
        std::string format;
        long long seconds;
        std::string text;
    };
    // A dropped part runs from its mark up to the next mark: at 65 seconds "0#:0#:0#" loses its
    // first "#:0", the leading 0 stays, and the result is "01:05".
    const Case cases[] = {
        {en, 86399, "New deals in 23h 59m 59s"},
        {en, 3600, "New deals in 1h 0m 0s"},
        {en, 3599, "New deals in 59m 59s"},
        {en, 60, "New deals in 1m 0s"},
        {en, 29, "New deals in 29s"},
        {en, 0, "New deals in 0s"},
        // Digits in the wording itself stay where they are.
        {"Top 10 in #h #m #s", 610, "Top 10 in 10m 10s"},
        {"0#:0#:0#", 65, "01:05"},
        {"刷新倒计时 #时#分#秒", 59, "刷新倒计时 59秒"},
        // Wildcards past the third stay as they stand.
        {"#h #m #s #", 7322, "2h 2m 2s #"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format + " at " + std::to_string(c.seconds));
        EXPECT_EQ(DailySellClock::Text(c.format, c.seconds), c.text);
    }
}

} // namespace
