/*
 * Checks that ThreadSystem files one thread per kind, and that TaskWorker and BackgroundThread
 * stop the threads they started. Tasks spin until their stop token is set and signal through a
 * promise that they have begun, so the tests wait for a real start and not for a guessed time. The
 * kind is the shared resource: it is taken by a start and given up by removal, by a stop or by the
 * task's own end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "core/hub/SingletonHub.h"
#include "core/hub/TaskWorker.h"
#include "core/hub/ThreadSystem.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {

class ThreadSystemTest : public testing_support::FrameworkTest {
protected:
    ThreadSystem& threads() { return Singleton<ThreadSystem>::Dock(); }
};

// A task that reports it started and runs until asked to stop.
ThreadSystem::Task Watcher(std::promise<void>& started) {
    // Holds the promise by reference and sets it once. Each registration needs its own promise,
    // since a second set_value on the same one throws.
    return [&started](std::stop_token stop) {
        started.set_value();
        while (!stop.stop_requested()) std::this_thread::yield();
    };
}

TEST_F(ThreadSystemTest, OneThreadPerKind) {
    std::promise<void> started;
    std::atomic<bool> secondRan{false};
    EXPECT_TRUE(threads().RegisterTaskThread(TaskThreadType::MapEffectWatch, Watcher(started)));
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // The first watcher still spins, so its kind is taken and this task must not run. The flag is
    // atomic because a wrongly started task would write it from another thread.
    EXPECT_FALSE(threads().RegisterTaskThread(TaskThreadType::MapEffectWatch, [&] { secondRan = true; }));
    // Quit asks the filed thread to stop and waits for it.
    threads().OnDispose();
    EXPECT_FALSE(threads().IsFiled(TaskThreadType::MapEffectWatch));
    EXPECT_FALSE(secondRan);
}

TEST_F(ThreadSystemTest, AfterRemovingAKindItCanBeRegisteredAgainWhileTheOldThreadRuns) {
    std::promise<void> first;
    std::promise<void> second;
    ASSERT_TRUE(threads().RegisterTaskThread(TaskThreadType::MapEffectWatch, Watcher(first)));
    ASSERT_EQ(first.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // Removal takes the thread off file without ending it: the first watcher still loops, yet the
    // kind is free for the second.
    threads().RemoveTaskThread(TaskThreadType::MapEffectWatch);
    EXPECT_FALSE(threads().IsFiled(TaskThreadType::MapEffectWatch));
    EXPECT_TRUE(threads().RegisterTaskThread(TaskThreadType::MapEffectWatch, Watcher(second)));
    EXPECT_EQ(second.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    // The hub's quit stops both, the forgotten one too.
}

TEST_F(ThreadSystemTest, AWorkerStopsAndJoinsItsOwnThreadAndAFinishedOneGivesItsKindUp) {
    std::promise<void> started;
    TaskWorker worker(TaskThreadType::MapEffectWatch);
    ASSERT_TRUE(worker.Start(Watcher(started)));
    ASSERT_EQ(started.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    EXPECT_TRUE(worker.Running());
    // Start answers true here although the new task is not taken; the live count of 1 below
    // confirms it.
    EXPECT_TRUE(worker.Start([](std::stop_token) {})) << "a running worker keeps its one thread";
    EXPECT_EQ(threads().LiveThreadCount(), 1u);

    TaskWorker other(TaskThreadType::MapEffectWatch);
    EXPECT_FALSE(other.Start([](std::stop_token) {})) << "the kind is taken";
    other.Stop();  // stops nothing it did not start
    EXPECT_TRUE(worker.Running());

    worker.Stop();
    EXPECT_FALSE(worker.Running());
    EXPECT_FALSE(threads().IsFiled(TaskThreadType::MapEffectWatch));
    EXPECT_EQ(threads().LiveThreadCount(), 0u);

    // A task that returned by itself does not hold its kind.
    std::promise<void> ended;
    // This succeeds now because worker.Stop() gave the kind up.
    ASSERT_TRUE(other.Start([&ended](std::stop_token) { ended.set_value(); }));
    // The promise is set inside the task, a little before its thread counts as ended. Hence the
    // extra loop on IsRunning before the state is checked.
    ASSERT_EQ(ended.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    while (threads().IsRunning(TaskThreadType::MapEffectWatch)) std::this_thread::yield();
    EXPECT_FALSE(other.Running());
    std::promise<void> again;
    // Nobody called Stop on `other`, so this start shows that the finished task alone freed the
    // kind.
    EXPECT_TRUE(worker.Start(Watcher(again)));
    EXPECT_EQ(again.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
    other.Stop();
    EXPECT_TRUE(worker.Running()) << "the kind's new thread is not the one the other worker started";
}

TEST(BackgroundThreadTest, AThreadThatIgnoresTheStopIsLeftAfterTheLimit) {
    // Shared ownership by value: the thread outlives the inner block and may still read the flag
    // while the test function returns, when a plain local would be gone.
    auto release = std::make_shared<std::atomic<bool>>(false);
    {
        BackgroundThread stubborn("stubborn", [release](std::stop_token) {
            while (!*release) std::this_thread::yield();
        });
        // The task does not look at its token, so the join gives up after 10 ms and answers false.
        // The object then goes out of scope with its thread still spinning.
        EXPECT_FALSE(stubborn.StopAndJoin(std::chrono::milliseconds(10)));
    }
    *release = true;  // lets the detached thread end before the process does
}

} // namespace
