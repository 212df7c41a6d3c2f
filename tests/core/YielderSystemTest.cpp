/*
 * Checks the coroutine host: its one-at-a-time queue, its shared wait objects, directly started
 * routines and its end-of-frame event. Small routines write to a journal together with the frame
 * number, so a test pins down both the order and the exact frame of each step. Control advances
 * only through Frames, apart from the part of a started routine that runs inside Start itself.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/hub/HubSceneObject.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/YielderSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
using Journal = std::vector<std::string>;

void Note(Journal& j, const std::string& what) { j.push_back(std::to_string(engine::Time::frameCount()) + ":" + what); }

// The name is taken by value because the coroutine keeps its parameters across suspensions, where
// a reference to a temporary string would dangle. The journal is a reference and has to outlive
// the routine. With zero frames, start and end fall in the same frame.
engine::Routine Step(Journal& j, std::string name, int frames) {
    Note(j, name + " start");
    for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
    Note(j, name + " end");
}

// Throws after a suspension, so the error arises when the scheduler resumes the routine and not in
// the code that queued it.
engine::Routine Failing(Journal& j) {
    Note(j, "bad start");
    co_await engine::NextFrame{};
    throw std::runtime_error("table missing");
}

class YielderSystemTest : public testing_support::FrameworkTest {
protected:
    // Some tests call this for its effect alone, ahead of the static calls that use the system.
    YielderSystem& ys() { return Singleton<YielderSystem>::Dock(); }
    Journal j;
};
} // namespace

TEST_F(YielderSystemTest, QueuedRoutinesRunOneAfterAnother) {
    ys();
    YielderSystem::EnqueueCoroutine(Step(j, "a", 2));
    YielderSystem::EnqueueCoroutine(Step(j, "b", 1));
    Frames(6);
    // a starts in the hub pass of frame 1 and ends in frame 3's routine pass; b starts
    // in the next hub pass.
    EXPECT_EQ(j, (Journal{"1:a start", "3:a end", "4:b start", "5:b end"}));
    EXPECT_EQ(ys().QueueLength(), 0u);
}

TEST_F(YielderSystemTest, AFailingQueuedRoutineDoesNotStopTheQueue) {
    engine::log::Capture capture;
    ys();
    YielderSystem::EnqueueCoroutine(Failing(j));
    YielderSystem::EnqueueCoroutine(Step(j, "next", 0));
    Frames(4);
    // The first routine fails on its resume in frame 2, and the next starts one hub pass later, in
    // frame 3.
    EXPECT_EQ(j, (Journal{"1:bad start", "3:next start", "3:next end"}));
    EXPECT_TRUE(capture.Contains("a queued routine failed: table missing; the queue goes on"));
}

TEST_F(YielderSystemTest, SharedWaitObjects) {
    YielderSystem& y = ys();
    EXPECT_TRUE(y.Enabled);
    auto half = y.WaitObject(0.5f);
    // Equal times share one wait object, which spares an allocation per wait.
    EXPECT_EQ(y.WaitObject(0.5f), half);
    EXPECT_EQ(y.WaitObject(0.1f), y.WaitObject(0.1f));
    EXPECT_EQ(y.EndOfFrame(), y.EndOfFrame());
    EXPECT_EQ(y.FixedUpdate(), y.FixedUpdate());
    y.ClearWaitForSeconds();
    // The old object is compared with one made after the clear, so a cache that was not emptied
    // would show here.
    EXPECT_NE(y.WaitObject(0.5f), half);
    y.Enabled = false;
    // With sharing switched off, two calls for the same time give two objects.
    EXPECT_NE(y.WaitObject(0.5f), y.WaitObject(0.5f));
    EXPECT_NE(y.EndOfFrame(), y.EndOfFrame());
}

TEST_F(YielderSystemTest, WaitAndStartedRoutinesSurviveSceneLoads) {
    // The journal comes in as a parameter because a lambda's captures live in the closure, not in
    // the coroutine's own frame.
    auto waiter = [](Journal& j, float t) -> engine::Routine {
        co_await YielderSystem::Wait(t);
        Note(j, "waited");
    };
    YielderSystem::Start(waiter(j, 0.f));
    EXPECT_EQ(j, (Journal{"0:waited"}));  // no wait at all
    j.clear();

    engine::Coroutine long_ = YielderSystem::Start(waiter(j, 1.f));
    engine::SceneManager::Instance().LoadScene("Lobby");
    // Four frames of 0.25 seconds fill the one-second wait across the scene load; the routine
    // lives on because its host is in the persistent scene.
    Frames(4, 0.25f);
    EXPECT_EQ(j, (Journal{"4:waited"}));
    EXPECT_FALSE(long_.IsRunning());
    EXPECT_EQ(HubSceneObject::Get().scene(), &engine::SceneManager::Instance().PersistentScene());

    int n = 0;
    auto forever = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame{};
        }
    };
    engine::Coroutine c = YielderSystem::Start(forever(n));
    YielderSystem::Stop(c);
    YielderSystem::Stop(c);  // not running: nothing
    Frames(2);
    // Start ran the body up to its first suspension, which counted 1; the stop came before any
    // frame could resume it.
    EXPECT_EQ(n, 1);
}

TEST_F(YielderSystemTest, EndOfFrameEventOncePerFrameUntilQuit) {
    ys();
    int raised = 0;
    int id = YielderSystem::AddOnEndOfFrame([&raised] { ++raised; });
    Frames(3);
    EXPECT_EQ(raised, 3);
    YielderSystem::RemoveOnEndOfFrame(id);
    Frames(1);
    EXPECT_EQ(raised, 3);

    // At quit the loop and the queue stop and the queue is dropped.
    int again = YielderSystem::AddOnEndOfFrame([&raised] { ++raised; });
    YielderSystem::EnqueueCoroutine(Step(j, "q", 5));
    // One frame lets q start. As q needs five more, the routine queued next is still waiting when
    // Quit comes, so the empty queue below shows that it was dropped.
    Frames(1);
    YielderSystem::EnqueueCoroutine(Step(j, "waiting", 0));
    SingletonHub::Instance().Quit();
    EXPECT_TRUE(ys().IsDisposed());
    EXPECT_FALSE(ys().IsQueueRunning());
    EXPECT_EQ(ys().QueueLength(), 0u);
    int before = raised;
    Frames(2);
    EXPECT_EQ(raised, before);
    // Removing a listener is still accepted after the system has been disposed.
    YielderSystem::RemoveOnEndOfFrame(again);
}
