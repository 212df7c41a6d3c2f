/*
 * Tests a hub that keeps live entities by id and class on top of the object pools. Create takes an
 * entity from its pool and files it before its systems run; Recycle takes it out and hands it
 * back. The tests compare the hub's counts with those of the pools and with the trace of systems
 * run.
 */
#include <gtest/gtest.h>

#include "core/ecs/Hub.h"
#include "engine/core/Log.h"
#include "ShotFixture.h"

using namespace KV;
using namespace shots;

namespace {
struct HubTest : ShotTest {
    Hub<AShot>& Shots() { return Singleton<Hub<AShot>>::Dock(); }
};

// Records, at Awake, whether the hub already holds the object and what PreAction set.
struct HubProbe : ASystem<VeryFastShot> {
    // Create is served before Awake, so the probe looks at the hub at the earliest point a system
    // can.
    HubProbe() : ASystem(CEvent::Create) {}
    void Run(VeryFastShot& s, const Action&) override {
        AShot* found = nullptr;
        bool inHub = Singleton<Hub<AShot>>::Dock().Find<VeryFastShot>(s.InstanceID(), found);
        trace.push_back("probe " + std::string(inHub ? "in hub " : "not in hub ") + s.tag);
    }
};
}  // namespace

TEST_F(HubTest, CreatedEntitiesAreInTheHubBeforeTheirSystemsRun) {
    // Must come before the first Create, since systems are collected when the event system is
    // first docked.
    EvenSystemAttribute::Mark<HubProbe>();
    VeryFastShot& v = Shots().Create<VeryFastShot>([](VeryFastShot& s) { s.tag = "set"; });
    EXPECT_EQ(Took(), (Trace{"AShot.Create set", "probe in hub set", "AShot.Awake set"}));
    Shots().Create<FastShot>();
    EXPECT_EQ(Shots().GetCount<VeryFastShot>(), 1);
    EXPECT_EQ(Shots().GetAllHubCount(), 2);
    AShot* found = nullptr;
    EXPECT_TRUE(Shots().Find(v.InstanceID(), found));
    EXPECT_EQ(found, &v);
    EXPECT_FALSE(Shots().Find(v.InstanceID(), found, [](AShot& s) { return s.tag == "other"; }));
    // Entities are filed under their exact class, so asking for the base class with this id finds
    // nothing.
    EXPECT_FALSE(Shots().Find<AShot>(v.InstanceID(), found));
    EXPECT_TRUE(Shots().Find(found, [](AShot& s) { return s.tag.empty(); }));
    int visits = 0;
    Shots().DoForeach<VeryFastShot>([&](VeryFastShot&) { ++visits; });
    EXPECT_EQ(visits, 1);
    // The count is already 1, so the first entity visited raises it to 2 and ends the walk; true
    // reports the early stop.
    EXPECT_TRUE(Shots().DoForeachTrueBreak([&](AShot&) { return ++visits == 2; }));
    // Handing back an entity changes the collection being walked, which is answered with an
    // exception.
    EXPECT_THROW(Shots().DoForeach<VeryFastShot>([&](VeryFastShot& s) { Shots().Recycle(s); }),
                 CollectionModifiedError);
}

TEST_F(HubTest, SecondHandBackLogsTheIdAndClassOnce) {
    engine::log::SetLevel(spdlog::level::info);
    engine::log::Capture log;
    FastShot& s = Shots().Create<FastShot>([](FastShot& o) { o.tag = "s"; });
    const auto id = s.InstanceID();
    Took();
    Shots().Recycle(id, typeid(s));
    // typeid reads the object itself, which still exists because the first hand-back only parked
    // it. The hub no longer knows the id, so this call logs and runs no second dormancy.
    Shots().Recycle(id, typeid(s));
    engine::log::SetLevel(spdlog::level::warn);
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy s"}));
    EXPECT_EQ(log.Count("Entity Actor not exist " + std::to_string(id) + " FastShot"), 1);
    EXPECT_EQ(Shots().GetCount<FastShot>(), 0);
}

TEST_F(HubTest, ReleaseAllEmptiesTheHubAndThePoolsOfItsClasses) {
    Shots().Create<FastShot>();
    AShot& parkedLater = Shots().Create<AShot>();
    Shots().Recycle(parkedLater);
    Took();
    Shots().ReleaseAll();
    // The entity has no tag, so the line ends in a blank. The AShot went dormant earlier and adds
    // nothing.
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy "}));
    EXPECT_EQ(Shots().GetAllHubCount(), 0);
    EXPECT_EQ(Pools().FindPool<FastShot>()->Count(), 0);
    EXPECT_EQ(Pools().FindPool<AShot>()->Count(), 0);
    Shots().Create<FastShot>([](FastShot& s) { s.tag = "n"; });
    // The Create lines show that a new object was built and none was taken from the emptied pool.
    EXPECT_EQ(Took(), (Trace{"AShot.Create n", "FastShot.Create n", "AShot.Awake n", "FastShot.Awake n"}));
}

TEST_F(HubTest, ReleaseCacheLeavesLiveEntitiesUpdating) {
    Shots().Create<AShot>([](AShot& s) { s.tag = "live"; });
    AShot& gone = Shots().Create<AShot>();
    Shots().Recycle(gone);
    // Only parked objects are dropped: the pool's store falls to 0 while the live entity stays in
    // the hub and in the update queue.
    Shots().ReleaseCache();
    EXPECT_EQ(Pools().FindPool<AShot>()->ParkedCount(), 0);
    EXPECT_EQ(Shots().GetCount<AShot>(), 1);
    Took();
    Frames(1);
    EXPECT_EQ(Took(), (Trace{"AShot.Update live"}));
}
