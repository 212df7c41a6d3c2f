/*
 * Runs coroutine routines on a host component and checks on which frame each step happens.
 * Starting a routine executes it at once up to its first wait; after that it moves on only when
 * Frames advances the engine. Routines write to a journal or bump a counter, and the tests compare
 * these with the expected frame numbers. A routine ends by finishing, by throwing, by being
 * stopped, or together with its host's object.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/FixedStep.h"
#include "engine/routine/RoutineHost.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
using Journal = std::vector<std::string>;

// Puts the frame number in front of the text, so comparing journals checks the timing as well as
// the order.
void Note(Journal& j, const std::string& what) { j.push_back(std::to_string(Time::frameCount()) + ":" + what); }

// A coroutine keeps a reference parameter as a reference, so the journal has to outlive the
// routine, including its waits.
Routine SecondsThenFrame(Journal& j) {
    Note(j, "A0");
    co_await WaitForSeconds(0.5f);
    Note(j, "A1");
    co_await NextFrame{};
    Note(j, "A2");
}

Routine FrameThenSeconds(Journal& j) {
    Note(j, "B0");
    co_await NextFrame{};
    Note(j, "B1");
    co_await WaitForSeconds(1.f);
    Note(j, "B2");
}

// Counts once at the start and once per frame after that, so n frames give n + 1.
Routine Forever(int& count) {
    for (;;) {
        ++count;
        co_await NextFrame{};
    }
}

// The error is thrown after a wait, so it leaves a step that the scheduler resumed and not the
// StartCoroutine call.
Routine Thrower(Journal& j) {
    Note(j, "throw");
    co_await NextFrame{};
    throw std::runtime_error("broken load");
}

Routine Catcher(Journal& j) {
    try {
        // Awaiting a routine runs it as part of this one, and its error comes out here, where it
        // can be caught. The next wait stands after the handler because C++ does not allow
        // co_await inside a catch block.
        co_await Thrower(j);
    } catch (const std::exception& e) {
        Note(j, std::string("caught ") + e.what());
    }
    co_await NextFrame{};
    Note(j, "after");
}

Routine Waiter(Journal& j, Coroutine other) {
    co_await other;
    Note(j, "other ended");
}

class RoutineTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("host");
        host = go->AddComponent<RoutineHost>();
    }
    // A plain pointer: the component belongs to the object created in SetUp.
    RoutineHost* host = nullptr;
    Journal j;
};
} // namespace

TEST_F(RoutineTest, SecondsAndFramesResumeInOrderOnAFixedStepClock) {
    host->StartCoroutine(SecondsThenFrame(j));
    host->StartCoroutine(FrameThenSeconds(j));
    EXPECT_EQ(j, (Journal{"0:A0", "0:B0"}));  // the first step runs at once
    // At 0.25 s a frame, the wait of 0.5 s that began at frame 0 ends on frame 2. The wait of 1 s
    // began on frame 1, so it ends on frame 5.
    Frames(6, 0.25f);
    EXPECT_EQ(j, (Journal{"0:A0", "0:B0", "1:B1", "2:A1", "3:A2", "5:B2"}));
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, EndOfFrameAndPredicates) {
    int render = Application::Instance().AddUpdate(FrameOrder::Render, [this] { Note(j, "render"); });
    // State is passed in as parameters and not captured: captures live in the lambda object, not
    // in the coroutine, and would be lost if the lambda went away before the routine resumed.
    auto eof = [](Journal& j) -> Routine {
        co_await WaitForEndOfFrame();
        Note(j, "eof");
    };
    host->StartCoroutine(eof(j));
    Frames(1);
    EXPECT_EQ(j, (Journal{"1:render", "1:eof"}));
    Application::Instance().Remove(render);

    bool open = false;
    j.clear();
    auto until = [](Journal& j, bool& open) -> Routine {
        co_await WaitUntil([&open] { return open; });
        Note(j, "open");
        co_await WaitWhile([&open] { return open; });
        Note(j, "closed");
    };
    host->StartCoroutine(until(j, open));
    // Frames 2 and 3 pass with the flag down. It is raised before frame 4, which ends the first
    // wait; frame 5 holds the second wait, and frame 6 sees the flag down again.
    Frames(2);
    open = true;
    Frames(2);
    open = false;
    Frames(1);
    EXPECT_EQ(j, (Journal{"4:open", "6:closed"}));
}

TEST_F(RoutineTest, FixedUpdateWaitsCountSteps) {
    Time::setFixedDeltaTime(0.02f);
    int steps = 0;
    auto fixed = [](int& steps) -> Routine {
        for (;;) {
            co_await WaitForFixedUpdate();
            ++steps;
        }
    };
    host->StartCoroutine(fixed(steps));
    Frames(1, 0.05f);  // two steps, 0.01 left over
    EXPECT_EQ(steps, 2);
    Frames(1, 0.05f);  // 0.06: three steps
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(FixedStep::Instance().stepCount(), 5u);
}

TEST_F(RoutineTest, ErrorsEndOnlyTheirRoutine) {
    log::Capture capture;
    int count = 0;
    host->StartCoroutine(Forever(count));
    // The same error is raised twice, but only the routine started directly lets it escape. The
    // one awaited by Catcher is handled there, so a single failure is logged.
    host->StartCoroutine(Thrower(j));
    host->StartCoroutine(Catcher(j));
    Frames(3);
    EXPECT_EQ(j, (Journal{"0:throw", "0:throw", "1:caught broken load", "2:after"}));
    EXPECT_EQ(capture.Count("failed: broken load"), 1);
    EXPECT_TRUE(capture.Contains("on \"host\""));
    EXPECT_EQ(count, 4);  // the endless one kept going
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 1u);
}

TEST_F(RoutineTest, StoppingOneAllOrByTheHost) {
    int a = 0, b = 0;
    Coroutine ca = host->StartCoroutine(Forever(a));
    Coroutine cb = host->StartCoroutine(Forever(b));
    // Being stopped counts as ending: the waiter resumes on frame 3, the first one after the stop.
    host->StartCoroutine(Waiter(j, ca));
    Frames(2);
    host->StopCoroutine(ca);
    host->StopCoroutine(ca);  // already stopped: nothing
    EXPECT_FALSE(ca.IsRunning());
    EXPECT_TRUE(cb.IsRunning());
    Frames(1);
    EXPECT_EQ(a, 3);
    EXPECT_EQ(j, (Journal{"3:other ended"}));

    host->StopAllCoroutines();
    EXPECT_FALSE(cb.IsRunning());

    // Deactivating the host's object stops its routines; disabling the host does not.
    int c = 0;
    Coroutine cc = host->StartCoroutine(Forever(c));
    host->SetEnabled(false);
    Frames(1);
    EXPECT_TRUE(cc.IsRunning());
    host->SetEnabled(true);
    host->gameObject().SetActive(false);
    EXPECT_FALSE(cc.IsRunning());
    log::Capture capture;
    // On an inactive object nothing is started: the handle comes back empty and the refusal is
    // logged.
    EXPECT_TRUE(host->StartCoroutine(Forever(c)).IsEmpty());
    EXPECT_TRUE(capture.Contains("cannot start"));

    // Destroying the host's object stops them too.
    host->gameObject().SetActive(true);
    Coroutine cd = host->StartCoroutine(Forever(c));
    Object::Destroy(&host->gameObject());
    EXPECT_FALSE(cd.IsRunning());
    EXPECT_EQ(RoutineScheduler::Instance().RunningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItself) {
    Coroutine self;
    auto stopper = [](Journal& j, Coroutine& self, RoutineHost& host) -> Routine {
        // This wait is needed because the handle is assigned only when StartCoroutine returns;
        // without it the first step would read an empty one.
        co_await NextFrame{};
        // Stopping the running routine does not cut its current step short. It runs on to the next
        // wait and is not resumed from there.
        host.StopCoroutine(self);
        Note(j, "still in step");
        co_await NextFrame{};
        Note(j, "never");
    };
    self = host->StartCoroutine(stopper(j, self, *host));
    Frames(3);
    EXPECT_EQ(j, (Journal{"1:still in step"}));
    EXPECT_FALSE(self.IsRunning());
}
