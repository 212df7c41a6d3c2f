/*
 * Drives a pooled object through creation, hand-back, reuse, delayed hand-back, release and
 * preloading, and judges each step by the lines the systems append to a shared trace. Objects come
 * from Take, which sets the tag that the trace lines end with, and go back through Pools(). Took()
 * empties the trace as it returns it, so an expectation covers just what happened since the
 * previous call; a bare Took() throws away the creation lines. Frames() moves time on, which is
 * what runs updates, delayed hand-backs and the freeing of disposed objects.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ShotFixture.h"

using namespace KV;
using namespace shots;

using PoolTest = ShotTest;

TEST_F(PoolTest, FullLifeOfAPooledObject) {
    bool activeInCallback = false;
    bool registeredInCallback = false;
    FastShot& s = Pools().Create<FastShot>([&](FastShot& o) {
        o.tag = "s";
        activeInCallback = o.Active();
        registeredInCallback = Pellet<FastShot>().IsRegistered(o.InstanceID());
        trace.push_back("pre-enable");
    });
    EXPECT_TRUE(activeInCallback);
    EXPECT_TRUE(registeredInCallback);
    // The callback runs before the Create systems, so the tag it sets already shows in their
    // lines. For each event the base class's system comes before the object's own.
    EXPECT_EQ(Took(), (Trace{"pre-enable", "AShot.Create s", "FastShot.Create s", "AShot.Awake s", "FastShot.Awake s"}));

    Frames(2);
    EXPECT_EQ(Took(), (Trace{"AShot.Update s", "FastShot.Update s", "AShot.Update s", "FastShot.Update s"}));

    const auto instanceId = s.InstanceID();
    const auto uniqueId = s.UniqueID();
    EXPECT_TRUE(Pools().RecycleObj(s));
    // FastShot has no Dormancy system of its own, so the base's line stands alone.
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy s"}));
    EXPECT_FALSE(s.Active());
    EXPECT_FALSE(Pellet<FastShot>().IsRegistered(instanceId));
    Frames(1);
    EXPECT_TRUE(Took().empty());

    // Reuse: the same object and instance id, a new unique id, Awake without Create.
    FastShot& again = Take<FastShot>("s");
    EXPECT_EQ(&again, &s);
    EXPECT_EQ(again.InstanceID(), instanceId);
    // Address and instance id are the same in both lives of the object. A holder that must notice
    // the reuse has to compare the unique id.
    EXPECT_NE(again.UniqueID(), uniqueId);
    EXPECT_EQ(Took(), (Trace{"AShot.Awake s", "FastShot.Awake s"}));
    EXPECT_EQ(Pools().FindPool<FastShot>()->Count(), 1);
}

// A Dormancy system can still use the object as a live one: parking and deregistration come after
// the event. The probe writes down both states while it runs, because by the time RecycleObj
// returns they have changed.
TEST_F(PoolTest, DormancySeesTheObjectStillRegisteredAndActive) {
    struct Probe : ASystem<Spark> {
        Probe() : ASystem(CEvent::Dormancy) {}
        void Run(Spark& s, const Action&) override {
            trace.push_back(std::string(s.Active() ? "active" : "parked") + " " +
                            (Singleton<EventSystemPellet<Spark>>::Dock().IsRegistered(s.InstanceID()) ? "registered"
                                                                                                     : "gone"));
        }
    };
    EvenSystemAttribute::Mark<Probe>();
    Spark& s = Take<Spark>("");
    // Drops the line of Spark's Awake system.
    Took();
    Pools().RecycleObj(s);
    EXPECT_EQ(Took(), (Trace{"active registered"}));
}

TEST_F(PoolTest, AtMostTwentyParkedPerClass) {
    std::vector<AShot*> taken;
    for (int i = 0; i < 21; ++i) taken.push_back(&Take<AShot>("x"));
    Pool<AShot>& pool = *Pools().FindPool<AShot>();
    // Count covers objects that are handed out as well as parked ones.
    EXPECT_EQ(pool.Count(), 21);
    for (AShot* s : taken) Pools().RecycleObj(*s);
    // When the last object comes back, 20 are already parked, so it is disposed instead and leaves
    // the pool: the count goes from 21 to 20.
    EXPECT_EQ(pool.ParkedCount(), 20);
    EXPECT_EQ(pool.Count(), 20);
    // The disposed object can still be read here because its memory is kept until the next frame.
    EXPECT_EQ(taken.back()->disposed, 1);  // the 21st was disposed
    EXPECT_EQ(taken.front()->disposed, 0);
    // Last parked, first reused.
    EXPECT_EQ(&Take<AShot>("x"), taken[19]);
    Frames(1);  // frees the disposed one
}

TEST_F(PoolTest, HandingBackTwiceOrByUnknownIdIsHarmless) {
    AShot& s = Take<AShot>("s");
    Took();
    EXPECT_TRUE(Pools().RecycleObj(s));
    // A refused hand-back returns false and raises no event, which is why the trace below holds a
    // single Dormancy line for all these calls.
    EXPECT_FALSE(Pools().RecycleObj(s));
    EXPECT_FALSE(Pools().RecycleObj<AShot>(s.InstanceID()));
    EXPECT_FALSE(Pools().RecycleObj<AShot>(12345));
    EXPECT_FALSE(Pools().RecycleObj<Spark>(s.InstanceID()));  // no pool for Spark yet
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy s"}));
    EXPECT_EQ(Pools().FindPool<AShot>()->ParkedCount(), 1);

    // An object of another pool is not taken in.
    AShot stranger;
    // Being active, the stranger cannot be refused merely for looking parked; what counts is that
    // this pool did not make it.
    stranger.active = true;
    EXPECT_FALSE(Pools().FindPool<AShot>()->RecycleObj(stranger));
}

TEST_F(PoolTest, DelayedHandBackRunsOnceAndAnImmediateOneCancelsIt) {
    AShot& a = Take<AShot>("a");
    AShot& b = Take<AShot>("b");
    Pool<AShot>& pool = *Pools().FindPool<AShot>();
    Took();
    Pools().RecycleObj(a, 0.5f);
    Pools().RecycleObj(b, 0.5f);
    // One hand-back at most is pending per object: b now goes at 1.0 s, not at 0.5 s.
    Pools().RecycleObj(b, 1.0f);  // replaces b's pending one
    Pools().RecycleObj(a);        // at once; cancels a's timer
    EXPECT_FALSE(pool.IsPending(a.InstanceID()));
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy a"}));
    Take<AShot>("a2");  // reuses a: the cancelled timer must not hand it back
    Took();

    // 40 frames of 0.02 s pass the 0.5 s mark, where a's cancelled timer and b's replaced one
    // would have fired, but stay short of b's 1.0 s.
    Frames(40, 0.02f);  // 0.8 s
    EXPECT_TRUE(Took("AShot.Dormancy").empty());
    EXPECT_TRUE(b.Active());
    EXPECT_TRUE(a.Active());
    Frames(20, 0.02f);  // 1.2 s
    EXPECT_EQ(Took("AShot.Dormancy"), (Trace{"AShot.Dormancy b"}));
    EXPECT_FALSE(b.Active());
    EXPECT_TRUE(a.Active());
    EXPECT_FALSE(pool.IsPending(b.InstanceID()));
}

TEST_F(PoolTest, ReleaseDisposesEverythingAndRaisesDormancyForHandedOutOnly) {
    AShot& out = Take<AShot>("out");
    AShot& parked = Take<AShot>("parked");
    Pools().RecycleObj(parked);
    Took();
    Pools().Release<AShot>();
    // The parked object raised its Dormancy when it was handed back, so the release does not raise
    // it again.
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy out"}));
    // Both counters are read before the next frame, which frees the disposed objects.
    EXPECT_EQ(out.disposed, 1);
    EXPECT_EQ(parked.disposed, 1);
    EXPECT_EQ(Pools().FindPool<AShot>()->Count(), 0);
    EXPECT_EQ(Pellet<AShot>().Count(), 0u);
    Frames(1);
    // The pool stays and makes a new object.
    Take<AShot>("new");
    // The Create line proves that this is a new object and not a reused one.
    EXPECT_EQ(Took(), (Trace{"AShot.Create new", "AShot.Awake new"}));
}

TEST_F(PoolTest, ReleaseCacheDisposesParkedAndLeavesHandedOutUpdating) {
    AShot& live = Take<AShot>("live");
    AShot& parked = Take<AShot>("parked");
    AShot& pending = Take<AShot>("pending");
    Pools().RecycleObj(parked);
    // The five seconds never pass in this test, so the Dormancy seen below can come just from the
    // call to ReleaseCached.
    Pools().RecycleObj(pending, 5.f);
    Took();
    Pools().ReleaseCached(typeid(AShot));
    // The pending hand-back is carried out at once, then every parked object goes.
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy pending"}));
    EXPECT_EQ(parked.disposed + pending.disposed, 2);
    EXPECT_EQ(Pools().FindPool<AShot>()->Count(), 1);
    Frames(1);
    EXPECT_EQ(Took(), (Trace{"AShot.Update live"}));
    EXPECT_TRUE(live.Active());
}

TEST_F(PoolTest, RecycleAllHandsBackLastMadeFirst) {
    Take<AShot>("a");
    Take<AShot>("b");
    Took();
    // No Spark was ever taken, so there is no pool to work on and the call reports false.
    EXPECT_FALSE(Pools().RecycleAllOfType<Spark>());
    EXPECT_TRUE(Pools().RecycleAllOfType<AShot>());
    EXPECT_EQ(Took(), (Trace{"AShot.Dormancy b", "AShot.Dormancy a"}));
    EXPECT_EQ(Pools().FindPool<AShot>()->ParkedCount(), 2);
    // The number is a target for parked objects, not an amount to add: with two parked, one more
    // is made.
    Pools().FindPool<AShot>()->PreLoad(3);
    EXPECT_EQ(Pools().FindPool<AShot>()->ParkedCount(), 3);
}
