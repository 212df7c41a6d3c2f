/*
 * Checks the time helper's duration texts, calendar arithmetic and stopwatch, and the smoothing
 * helper's stepped runs from one value to another. Clock tests install a manual wall clock during
 * set-up, so their expected dates and seconds are constants. Smoothing tests fix the physics step
 * at 0.02 seconds and drive time in frames of 0.01 seconds, then compare what the step, start and
 * end callbacks received.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/helpers/SmoothHelper.h"
#include "core/helpers/TimeHelper.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "support/FrameworkTest.h"

using namespace KV;

TEST(TimeHelperTest, DurationTexts) {
    struct Case {
        std::int64_t t;
        const char* days;
        const char* minutes;
        const char* hours;  // nullptr: nothing
        const char* minus;
    };
    // The rows sit on both sides of each unit's limit. A negative time gives a marker text from
    // two functions and no value from the other two. 90061 is 86400 + 3600 + 60 + 1, one of each
    // unit.
    const Case cases[] = {
        {-1, "False Time", "False Time", nullptr, nullptr},
        {5, "5秒", "0", "0:05", "00:00"},
        {59, "59秒", "0", "0:59", "00:00"},
        {61, "01分钟01秒", "01", "01:01", "00:01"},
        {65, "01分钟05秒", "01", "01:05", "00:01"},
        {3660, "01小时01分钟00秒", "01h01", "01:01", "01:01"},
        {3661, "01小时01分钟01秒", "01h01", "01:01", "01:01"},
        {90060, "01天01小时01分钟00秒", "01d01h01m", "01:01:01", "01:01:01"},
        {90061, "01天01小时01分钟01秒", "01d01h01m", "01:01:01", "01:01:01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TimeHelper::SecondsToDays(c.t), c.days) << c.t;
        EXPECT_EQ(TimeHelper::SecondsToMinutes(c.t), c.minutes) << c.t;
        // The hour text changes its meaning with size: 61 seconds and 3660 seconds both read
        // 01:01, first as minutes and seconds, then as hours and minutes. The other text keeps
        // them apart as 00:01 and 01:01.
        auto h = TimeHelper::SecondsToHours(c.t);
        auto m = TimeHelper::SecondsToMinus(c.t);
        if (c.hours) {
            // The fallback "?" matches no row, so an empty optional fails the comparison instead
            // of being dereferenced.
            EXPECT_EQ(h.value_or("?"), c.hours) << c.t;
            EXPECT_EQ(m.value_or("?"), c.minus) << c.t;
        } else {
            EXPECT_FALSE(h.has_value());
            EXPECT_FALSE(m.has_value());
        }
    }
}

// Gives each test a wall clock it can move by hand. The helper's cache is reset both before the
// clock goes in and after the test, so that nothing remembered under one clock is carried to
// another.
class TimeHelperClockTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        TimeHelper::ResetCache();
        // 2024-03-05 23:00:00 UTC, local clock two hours ahead.
        clock = std::make_shared<engine::ManualWallClock>(1709679600000LL, 7200);
        engine::WallClock::Set(clock);
    }
    void TearDown() override {
        TimeHelper::ResetCache();
        FrameworkTest::TearDown();
    }
    // Kept here as well as in WallClock so that a test can advance the installed clock.
    std::shared_ptr<engine::ManualWallClock> clock;
};

TEST_F(TimeHelperClockTest, ClockAndLocalDays) {
    EXPECT_EQ(TimeHelper::ClientNowSeconds(), 1709679600);
    // 23:00 UTC plus two hours is 01:00 on the next day, which is why the local day is 6 and not
    // 5.
    DateTime local = TimeHelper::ClientDateNow();
    EXPECT_EQ(local.Year(), 2024);
    EXPECT_EQ(local.Month(), 3);
    EXPECT_EQ(local.Day(), 6);
    EXPECT_EQ(local.Hour(), 1);

    std::int64_t now = TimeHelper::NowTicks();
    // Days are cut at local midnight, one hour before now; cut at UTC midnight the answer would be
    // 82800.
    EXPECT_EQ(TimeHelper::GetSecondsFromThisDay(now), 3600);
    EXPECT_EQ(TimeHelper::GetSecondsToNextDay(now), 86400 - 3600);
    std::int64_t localMidnightUtc = now - 3600LL * DateTime::TicksPerSecond;
    // Exactly at midnight a full day remains, not zero.
    EXPECT_EQ(TimeHelper::GetSecondsToNextDay(localMidnightUtc), 86400);
    EXPECT_TRUE(TimeHelper::IsSameDay(now, localMidnightUtc));
    // The same day number of another month is another day.
    EXPECT_FALSE(TimeHelper::IsSameDay(now, now + 29LL * DateTime::TicksPerDay));
    // The later time comes first for a positive result.
    EXPECT_EQ(TimeHelper::GetTimeInterval(now, now - 90 * DateTime::TicksPerSecond), 90);
}

TEST(TimeHelperTest, NextDayAtMidnight) {
    struct Case {
        int y, m, d, ny, nm, nd;
    };
    // The rows cross a year end, a leap February, a plain February and a 30-day month. The time of
    // day in the input must vanish from the result.
    const Case cases[] = {{2023, 12, 31, 2024, 1, 1}, {2024, 2, 28, 2024, 2, 29}, {2023, 2, 28, 2023, 3, 1},
                          {2024, 4, 30, 2024, 5, 1}};
    for (const auto& c : cases) {
        DateTime next = TimeHelper::NextDay0Clock(DateTime::FromParts(c.y, c.m, c.d, 13, 30, 5));
        EXPECT_EQ(next, DateTime::FromParts(c.ny, c.nm, c.nd)) << c.y << "-" << c.m << "-" << c.d;
    }
}

TEST_F(TimeHelperClockTest, StopwatchMeasuresTheManualClock) {
    TimeHelper::StartCount();
    clock->AdvanceSeconds(2.5);
    EXPECT_FLOAT_EQ(TimeHelper::EndCount(), 2.5f);
    // Without a start it measures from the smallest date-time.
    EXPECT_GT(TimeHelper::EndCount(), 6.0e10f);
}

class SmoothHelperTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Time::setFixedDeltaTime(0.02f);
    }
    // Adding 0.5 rounds to the nearest frame count; a plain cast could lose a frame when the float
    // quotient falls just under a whole number.
    void RunFor(float s) { Frames(static_cast<int>(s / 0.01f + 0.5f), 0.01f); }
};

TEST_F(SmoothHelperTest, FloatSteps) {
    struct Case {
        float to;
        int steps;
    };
    // One second has room for 25 steps of 0.04 seconds, two physics steps each. The shorter
    // distance of 0.25 gets about 12 steps, since 25 would move only 0.01 each.
    for (const Case c : {Case{1.f, 25}, Case{0.25f, 12}}) {
        std::vector<float> values;
        float start = -1, end = -1;
        auto h = SmoothHelper::SmoothProcessTo(0.f, c.to, 1.f, [&](float v) { values.push_back(v); },
                                               [&](float v) { start = v; }, [&](float v) { end = v; });
        ASSERT_TRUE(h.has_value());
        RunFor(1.5f);
        EXPECT_EQ(start, 0.f);
        EXPECT_FLOAT_EQ(end, c.to);
        // One step of slack allows for float rounding in the summed frame times.
        EXPECT_NEAR(static_cast<int>(values.size()), c.steps, 1) << c.to;
        ASSERT_FALSE(values.empty());
        // The first step already shows progress, 1 / 25 = 0.04 in the first case; the starting
        // value goes to the start callback alone.
        EXPECT_NEAR(values[0], c.to / c.steps, 1e-5f);
    }
}

TEST_F(SmoothHelperTest, IntSteps) {
    std::vector<int> values;
    SmoothHelper::SmoothProcessTo(0, 5, 1.f, [&](int v) { values.push_back(v); });
    RunFor(1.5f);
    // Five units give five whole steps instead of 25, so no number is reported twice.
    EXPECT_EQ(values, (std::vector<int>{1, 2, 3, 4, 5}));

    values.clear();
    int end = 0;
    SmoothHelper::SmoothProcessTo(0, 100, 1.f, [&](int v) { values.push_back(v); }, {}, [&](int v) { end = v; });
    RunFor(1.5f);
    ASSERT_EQ(values.size(), 25u);
    // 100 units over 25 steps make 4 per step.
    EXPECT_EQ(values[0], 4);
    EXPECT_EQ(end, 100);
}

TEST_F(SmoothHelperTest, ShortTimesApplyAtOnce) {
    std::vector<float> seen;
    auto h = SmoothHelper::SmoothProcessTo(0.f, 1.f, 0.035f, [&](float v) { seen.push_back(v); },
                                           [&](float v) { seen.push_back(v); }, [&](float v) { seen.push_back(v); });
    EXPECT_FALSE(h.has_value());
    // 0.035 seconds is less than one 0.04 step, so the callbacks run inside the call in the order
    // start, step, end, and there is no handle to cancel.
    EXPECT_EQ(seen, (std::vector<float>{0.f, 1.f, 1.f}));
}

TEST_F(SmoothHelperTest, CancelStopsWithoutTheEnd) {
    bool ended = false;
    auto h = SmoothHelper::SmoothProcessTo(0.f, 10.f, 1.f, [](float) {}, {}, [&](float) { ended = true; });
    ASSERT_TRUE(h.has_value());
    RunFor(0.2f);
    h->Cancel();
    // Runs well past the 0.8 seconds that were left, so an end callback that survived the cancel
    // would show.
    RunFor(1.5f);
    EXPECT_FALSE(ended);
}
