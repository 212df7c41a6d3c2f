/*
 * Checks the exact order in which systems run for pooled objects, from creation through updates to
 * hand-back, pause and quit. Take gets an object from its pool, which runs the create and awake
 * systems and queues the object if its class has update systems; Frames then runs the update
 * passes. Systems write to a common trace, and Took returns and empties it, so a bare Took()
 * discards the setup lines.
 */
#include <gtest/gtest.h>

#include "core/hub/SingletonHub.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "ShotFixture.h"

using namespace KV;
using namespace shots;

// The base type is the root of the family and not the direct parent, and the root maps to itself.
static_assert(std::is_same_v<BaseTypeOf<AShot>, AShot>);
static_assert(std::is_same_v<BaseTypeOf<FastShot>, AShot>);
static_assert(std::is_same_v<BaseTypeOf<VeryFastShot>, AShot>);

using EventSystemTest = ShotTest;

TEST_F(EventSystemTest, DiscoveryFilesOneSystemPerKeyAndLogsTheRejectedOne) {
    engine::log::SetLevel(spdlog::level::info);
    // The capture and the lower log level must be in place before the first Dock, because docking
    // is what runs the discovery that logs the rejection.
    engine::log::Capture log;
    EventSystem& events = Singleton<EventSystem>::Dock();
    engine::log::SetLevel(spdlog::level::warn);
    EXPECT_EQ(log.Count("添加失败"), 1);
    auto* awake = events.FindSystem(CEvent::Awake, typeid(AShot), EventSystemType::ObjectSystem);
    ASSERT_NE(awake, nullptr);
    EXPECT_NE(dynamic_cast<AShotAwakeSystem*>(awake), nullptr);
    EXPECT_EQ(events.FindSystem(CEvent::Update, typeid(Spark), EventSystemType::ObjectSystem), nullptr);
    EXPECT_TRUE(events.Types().ContainsKey(typeid(EvenSystemAttribute)));
}

TEST_F(EventSystemTest, BaseClassSystemRunsBeforeOwnAndMiddleClassesAreSkipped) {
    Take<VeryFastShot>("v");
    Take<AShot>("a");
    // Neither class has a Create or Awake system of its own, so only the base system appears for
    // each.
    EXPECT_EQ(Took(), (Trace{"AShot.Create v", "AShot.Awake v", "AShot.Create a", "AShot.Awake a"}));
    Frames(1);
    // Each dispatcher serves its objects in its turn; a base class that is its own base runs once.
    EXPECT_EQ(Took(), (Trace{"AShot.Update v", "VeryFastShot.Update v", "AShot.Update a"}));
    EXPECT_EQ(Pellet<VeryFastShot>().B_Type(), std::type_index(typeid(AShot)));
    EXPECT_EQ(Pellet<AShot>().B_Type(), Pellet<AShot>().H_Type());
}

TEST_F(EventSystemTest, TypeWithoutUpdateSystemsIsNeverQueuedForUpdate) {
    Take<Spark>("s");
    Frames(2);
    EXPECT_EQ(Took(), (Trace{"Spark.Awake"}));
    // The object is still counted as live, but it takes no place in the update queue and costs
    // nothing per frame.
    EXPECT_EQ(Pellet<Spark>().Queued(CEvent::Update), 0u);
    EXPECT_EQ(Pellet<Spark>().Count(), 1u);
}

TEST_F(EventSystemTest, ObjectHandedBackEarlierInThePassIsSkippedAndDropped) {
    FastShot& a = Take<FastShot>("a");
    FastShot& b = Take<FastShot>("b");
    FastShot& c = Take<FastShot>("c");
    Took();
    // The hand-back happens while b is still waiting in the running pass. Its entry is dropped
    // when the pass gets there, so the queue shrinks from 3 to 2 and c is still served.
    a.onUpdate = [&] { Pools().RecycleObj(b); };
    Frames(1);
    EXPECT_EQ(Took(), (Trace{"AShot.Update a", "FastShot.Update a", "AShot.Dormancy b", "AShot.Update c",
                             "FastShot.Update c"}));
    EXPECT_EQ(Pellet<FastShot>().Queued(CEvent::Update), 2u);
    // The lambda refers to locals of this test, and the pooled object outlives them.
    a.onUpdate = nullptr;
    (void)c;
}

TEST_F(EventSystemTest, ObjectTakenAgainWithinAPassIsServedOncePerFrame) {
    FastShot& a = Take<FastShot>("a");
    Took();
    // a hands itself back and is taken out again (the same object) inside its own Update.
    a.onUpdate = [&] {
        Pools().RecycleObj(a);
        Take<FastShot>("a").onUpdate = nullptr;
    };
    Frames(1);
    // The trace has no Create line because the parked object is reused, and no second update
    // because its place in this pass is used up.
    EXPECT_EQ(Took(), (Trace{"AShot.Update a", "FastShot.Update a", "AShot.Dormancy a", "AShot.Awake a",
                             "FastShot.Awake a"}));
    // A leftover queue entry from the first use would show up here as a double update per frame.
    for (int frame = 0; frame < 2; ++frame) {
        Frames(1);
        EXPECT_EQ(Took(), (Trace{"AShot.Update a", "FastShot.Update a"}));
    }
    EXPECT_EQ(Pellet<FastShot>().Queued(CEvent::Update), 1u);
}

TEST_F(EventSystemTest, ObjectTakenDuringThePassGetsItsFirstUpdateInThatPass) {
    FastShot& a = Take<FastShot>("a");
    Took();
    a.onUpdate = [&] {
        a.onUpdate = nullptr;
        Take<FastShot>("n");
    };
    // The pass has to look at the queue's current end and not at its length on entry, or n would
    // wait for the next frame.
    Frames(1);
    EXPECT_EQ(Took(), (Trace{"AShot.Update a", "FastShot.Update a", "AShot.Create n", "FastShot.Create n",
                             "AShot.Awake n", "FastShot.Awake n", "AShot.Update n", "FastShot.Update n"}));
}

TEST_F(EventSystemTest, PauseAndResumeReachEachLiveObjectOnce) {
    Take<FastShot>("a");
    Take<FastShot>("b");
    Take<AShot>("x");
    Took();
    // Pausing runs the systems immediately, without a frame. The plain AShot has no pause system
    // and leaves no line.
    engine::Application::Instance().SetPaused(true);
    EXPECT_EQ(Took(), (Trace{"FastShot.AppPause a", "FastShot.AppPause b"}));
    engine::Application::Instance().SetPaused(false);
    EXPECT_EQ(Took(), (Trace{"FastShot.AppContinue a", "FastShot.AppContinue b"}));
}

TEST_F(EventSystemTest, AFailingSystemIsLoggedOnceAndThePassGoesOn) {
    engine::log::Capture log;
    FastShot& a = Take<FastShot>("a");
    Take<FastShot>("b");
    Took();
    a.onUpdate = [] { throw std::runtime_error("broken shot"); };
    // The system writes its trace line before the throw, so a appears in both frames; the error
    // repeats but is logged once.
    Frames(2);
    EXPECT_EQ(Took(), (Trace{"AShot.Update a", "FastShot.Update a", "AShot.Update b", "FastShot.Update b",
                             "AShot.Update a", "FastShot.Update a", "AShot.Update b", "FastShot.Update b"}));
    EXPECT_EQ(log.Count("broken shot"), 1);
    a.onUpdate = nullptr;
}

TEST_F(EventSystemTest, QuitDisposesEveryObjectAndAppQuitReachesNone) {
    FastShot& a = Take<FastShot>("a");
    Take<FastShot>("b");
    Pools().RecycleObj(a);
    Took();
    // Only b goes dormant here, as a did so when it was handed back, and that line was already
    // discarded.
    SingletonHub::Instance().Quit();
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy b"}));
    EXPECT_EQ(Pools().FindPool<FastShot>()->Count(), 0);
    EXPECT_EQ(Pellet<FastShot>().Count(), 0u);
}
