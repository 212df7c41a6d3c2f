#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "support/FrameworkTest.h"

using KV::qo_Timer;

namespace {
class TimerTest : public testing_support::FrameworkTest {
protected:
    // Frames of 0.1 s of game time until `t` is reached.
    void RunTo(float t, float dt = 0.1f) {
        while (engine::Time::time() + 1e-4f < t) Frames(1, dt);
    }
};
} // namespace

TEST_F(TimerTest, DelayedCallRunsOnceAtTheFirstVisitAfterItsDueTime) {
    RunTo(10.f);
    int runs = 0;
    float ranAt = -1;
    qo_Timer::In(2.f, [&] { ++runs; ranAt = engine::Time::time(); });
    RunTo(11.9f);
    EXPECT_EQ(runs, 0);
    RunTo(13.f);
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(ranAt, 12.f, 0.11f);
}

TEST_F(TimerTest, NothingFallsDueAtTimeScaleZero) {
    int runs = 0;
    qo_Timer::In(0.5f, [&] { ++runs; });
    engine::Time::setTimeScale(0.f);
    Frames(100, 0.1f);
    EXPECT_EQ(runs, 0);
}

TEST_F(TimerTest, RepeatModes) {
    struct Case {
        const char* name;
        int iterations;
        int expectedRuns;   // in 5 s
        bool handleActive;  // after 5 s
    };
    const Case cases[] = {{"three times", 3, 3, false}, {"without end", 0, 9, true}};
    for (const auto& c : cases) {
        testing_support::ResetProcessState();
        int runs = 0, ends = 0;
        qo_Timer::Handle h;
        float delay = c.iterations == 0 ? 0.5f : 1.f;
        qo_Timer::In(delay, [&] { ++runs; }, c.iterations, -1.f, [&] { ++ends; }, &h);
        RunTo(5.05f, 0.05f);
        // A repeat is measured from the frame it ran in, so an endless one drifts by up to a frame a run.
        if (c.iterations == 0)
            EXPECT_GE(runs, c.expectedRuns) << c.name;
        else
            EXPECT_EQ(runs, c.expectedRuns) << c.name;
        EXPECT_EQ(h.Active(), c.handleActive) << c.name;
        EXPECT_EQ(ends, c.handleActive ? 0 : 1) << c.name;
    }
}

TEST_F(TimerTest, PerFrameModeRunsEveryFrameIncludingTheLastThenEndsOnce) {
    std::vector<float> runs;
    int ends = 0;
    float endAt = -1;
    Frames(1, 0.1f);
    qo_Timer::In(3.f, [&] { runs.push_back(engine::Time::time()); }, [&] { ++ends; endAt = engine::Time::time(); });
    RunTo(4.f);
    ASSERT_EQ(ends, 1);
    ASSERT_FALSE(runs.empty());
    EXPECT_GT(runs.front(), 0.15f);
    EXPECT_GE(runs.back(), 3.1f - 1e-4f);  // the visit at or after the end time also runs
    EXPECT_FLOAT_EQ(endAt, runs.back());
    // One call in every frame between the first and the last.
    EXPECT_EQ(static_cast<int>(runs.size()), static_cast<int>(std::lround((runs.back() - runs.front()) / 0.1f)) + 1);
}

TEST_F(TimerTest, SchedulingThroughAnActiveHandleReplacesItsEvent) {
    qo_Timer::Handle h;
    int first = 0, second = 0;
    qo_Timer::In(1.f, [&] { ++first; }, &h);
    qo_Timer::In(1.f, [&] { ++second; }, &h);
    RunTo(2.f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(h.Active());
}

TEST_F(TimerTest, NextFrameCallsOfOneFrameRunTogetherLatestFirst) {
    std::vector<int> order;
    Frames(1, 0.1f);
    qo_Timer::NextFrameExecute([&] { order.push_back(1); });
    qo_Timer::NextFrameExecute([&] { order.push_back(2); });
    Frames(1, 0.1f);
    EXPECT_TRUE(order.empty() || order == (std::vector<int>{2, 1}));
    Frames(1, 0.1f);
    EXPECT_EQ(order, (std::vector<int>{2, 1}));
}

TEST_F(TimerTest, AtMostFiveHundredEventsRunPerFrame) {
    int runs = 0;
    Frames(1, 0.1f);
    for (int i = 0; i < 600; ++i) qo_Timer::In(0.05f, [&] { ++runs; });
    Frames(1, 0.1f);  // sets the pass position to the end of the list
    int afterFirst = runs;
    Frames(1, 0.1f);
    int afterSecond = runs;
    Frames(1, 0.1f);
    EXPECT_EQ(afterSecond - afterFirst, 500);
    EXPECT_EQ(runs, 600);
}

TEST_F(TimerTest, SpentHandleStaysInactiveWhenItsEventIsReused) {
    qo_Timer::Handle h;
    qo_Timer::In(0.1f, [] {}, &h);
    RunTo(0.5f);
    EXPECT_FALSE(h.Active());
    qo_Timer::In(0.1f, [] {});  // reuses the pooled event object
    EXPECT_EQ(qo_Timer::EditorGetStats().Created, 1);
    EXPECT_FALSE(h.Active());
}

TEST_F(TimerTest, CancelPauseAndExecuteThroughAHandle) {
    int runs = 0;
    qo_Timer::Handle h;
    qo_Timer::In(1.f, [&] { ++runs; }, &h);
    h.SetPaused(true);
    RunTo(2.f);
    EXPECT_EQ(runs, 0);
    h.SetPaused(false);
    h.Execute();
    Frames(1, 0.1f);
    EXPECT_EQ(runs, 1);

    qo_Timer::In(1.f, [&] { ++runs; }, &h);
    h.Cancel();
    RunTo(4.f);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(qo_Timer::ActiveCount(), 0u);
}

TEST_F(TimerTest, MissingCallbackAndUnknownIdAreLoggedAndIgnored) {
    engine::log::Capture log;
    qo_Timer::In(1.f, qo_Timer::Callback{});
    EXPECT_TRUE(log.Contains("Error: (qo_Timer) Aborted event because function is null."));
    EXPECT_EQ(qo_Timer::ActiveCount(), 0u);
    qo_Timer::Handle h;
    h.SetId(12345);
    EXPECT_TRUE(log.Contains("Error: (qo_Timer.Handle) Failed to assign event with Id '12345'."));
    EXPECT_FALSE(h.Active());
}

TEST_F(TimerTest, ThrowingCallbackDoesNotStallTheTimer) {
    engine::log::Capture log;
    int good = 0, bad = 0;
    qo_Timer::In(0.1f, [&] { ++good; }, 0);
    qo_Timer::In(0.1f, [&] { ++bad; throw std::runtime_error("broken"); }, 0);
    RunTo(1.05f);
    EXPECT_GE(good, 9);
    EXPECT_EQ(bad, good);  // the failing event keeps its schedule too
    EXPECT_TRUE(log.Contains("broken"));
}

TEST_F(TimerTest, ArgumentCallbackReceivesItsArgument) {
    int got = 0;
    qo_Timer::In(0.1f, qo_Timer::ArgCallback([&](std::any& a) { got = std::any_cast<int>(a); }), std::any(7));
    RunTo(0.5f);
    EXPECT_EQ(got, 7);
}

TEST_F(TimerTest, CancelAllByMethodName) {
    int a = 0, b = 0;
    qo_Timer::In(0.1f, qo_Timer::Callback([&] { ++a; }, "Alpha"));
    qo_Timer::In(0.1f, qo_Timer::Callback([&] { ++b; }, "Beta"));
    qo_Timer::CancelAll("Alpha");
    RunTo(0.5f);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

// Events that leave the list in the middle of a pass (cancelled, or run out) do not
// change the order of the rest: the pass visits the list from its end, latest first,
// and an event scheduled during the pass waits for the next one.
TEST_F(TimerTest, ThePassOrderSurvivesManyEventsLeavingMidway) {
    Frames(1, 0.1f);
    std::vector<int> order;
    std::vector<qo_Timer::Handle> handles(400);
    for (int i = 0; i < 400; ++i)
        qo_Timer::In(0.05f, [&order, &handles, i] {
            order.push_back(i);
            // Each event cancels the two scheduled just before it, which the pass meets next.
            for (int k : {i - 1, i - 2})
                if (k >= 0 && k % 5 != 0) handles[static_cast<std::size_t>(k)].Cancel();
            if (i == 399) qo_Timer::In(0.f, [&order] { order.push_back(1000); });
        }, &handles[static_cast<std::size_t>(i)]);
    Frames(1, 0.1f);  // sets the pass position to the end of the list
    Frames(1, 0.1f);
    std::vector<int> expected;
    for (int i = 399; i >= 0;) {
        expected.push_back(i);
        // i - 1 and i - 2 are gone unless they are multiples of 5.
        int next = i - 1;
        while (next >= 0 && next >= i - 2 && next % 5 != 0) --next;
        i = next;
    }
    EXPECT_EQ(order, expected);
    Frames(1, 0.1f);
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.back(), 1000);
    EXPECT_EQ(qo_Timer::ActiveCount(), 0u);
}

// A run that hands its own event back and schedules anew (the pool gives the same
// event object to the new scheduling) keeps what runs alive and leaves the new
// scheduling its own callbacks; a repeating event keeps its callback run after run.
TEST_F(TimerTest, ARunThatReusesItsOwnEventLeavesTheNewSchedulingItsCallbacks) {
    std::vector<std::string> calls;
    int ends = 0;
    int created = 0;
    // Captures too large to sit inside the callable itself.
    struct Capture {
        std::vector<std::string>* calls;
        std::string name;
        double padding[4] = {};
    };
    qo_Timer::In(0.1f, [c = Capture{&calls, "repeat"}] { c.calls->push_back(c.name); }, 0);
    qo_Timer::In(
        0.1f,
        qo_Timer::Callback(
            [&, c = Capture{&calls, "first"}] {
                c.calls->push_back(c.name);
                qo_Timer::CancelAll("first");
                qo_Timer::In(0.1f, [&calls] { calls.push_back("second"); }, 2, 0.1f, qo_Timer::Callback([&] { ++ends; }));
                created = qo_Timer::EditorGetStats().Created;
                c.calls->push_back(c.name + " done");
            },
            "first"),
        3, 0.1f, qo_Timer::Callback([&] { ends += 100; }));
    RunTo(1.5f);
    const auto count = [&](const std::string& s) { return std::count(calls.begin(), calls.end(), s); };
    EXPECT_EQ(created, 2);  // the second scheduling took the first one's event
    EXPECT_EQ(count("first"), 1);
    EXPECT_EQ(count("first done"), 1);
    EXPECT_EQ(count("second"), 2);
    EXPECT_EQ(ends, 1);
    EXPECT_GE(count("repeat"), 10);
}
