/*
 * Checks the four observable number types, first with one shared body for what they have in
 * common, then singly for arithmetic edges, unbinding and timed counting. A write goes through the
 * value to its listeners, and a small recorder collects what they hear. Timed counts advance with
 * frames, so those tests fix the physics step and run frames until a value has been heard or the
 * count is over. The last tests destroy a value during its own count, once from outside and then
 * from inside a listener.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/collections/CFloat.h"
#include "core/collections/Cdouble.h"
#include "core/collections/Cint.h"
#include "core/collections/Clong.h"
#include "engine/core/Time.h"
#include "support/FrameworkTest.h"

using namespace KV;

namespace {
// Records each value it is told. The listener holds a pointer to this object, so the recorder must
// stay in place and alive for as long as the bound value may notify.
template <typename V>
struct Heard {
    std::vector<typename V::T> values;
    typename V::Listener listener() {
        return [this](typename V::T v) { values.push_back(v); };
    }
};
}  // namespace

template <typename V>
class BindableFamilyTest : public ::testing::Test {};
using Family = ::testing::Types<Cint, CFloat, Clong, Cdouble>;
TYPED_TEST_SUITE(BindableFamilyTest, Family);

TYPED_TEST(BindableFamilyTest, EveryWriteNotifiesAndBindFollowsTheMembersRule) {
    TypeParam v(5);
    Heard<TypeParam> a, b;
    v.Bind(a.listener());
    v.Bind(b.listener());
    // Clong and Cdouble call the whole list on Bind, Cint and CFloat the new listener only.
    const bool all = std::is_same_v<TypeParam, Clong> || std::is_same_v<TypeParam, Cdouble>;
    // In the types that call the whole list, the first recorder hears 5 at its own Bind and again
    // when the second one binds.
    EXPECT_EQ(a.values.size(), all ? 2u : 1u);
    EXPECT_EQ(b.values.size(), 1u);

    a.values.clear();
    v.SetProperty(5);  // same number: still heard
    EXPECT_EQ(a.values, (std::vector<typename TypeParam::T>{5}));

    // x.SetProperty(x - d): the subtraction writes once, the set once more.
    a.values.clear();
    // The operator is no pure calculation: v - 2 already stores 3 and notifies, and SetProperty
    // then stores the same 3 and notifies again.
    v.SetProperty(v - 2);
    EXPECT_EQ(v.Value(), 3);
    EXPECT_EQ(a.values, (std::vector<typename TypeParam::T>{3, 3}));

    // a + b changes a and is a itself.
    TypeParam w(4);
    // The left operand is changed and returned by reference, so no third value comes into being
    // and w keeps its 4.
    TypeParam& sum = v + w;
    EXPECT_EQ(&sum, &v);
    EXPECT_EQ(v.Value(), 7);
    EXPECT_EQ(w.Value(), 4);
    ++v;
    // The unused result is intended, since the operator itself writes: 7 becomes 8 above and 16
    // here.
    v * 2;
    EXPECT_EQ(v.Value(), 16);

    // Numbers compare, identity is equality.
    TypeParam same(16);
    EXPECT_TRUE(v == same);
    EXPECT_FALSE(v != same);
    // Two values holding 16 are equal under == but not under Equals or by hash, which go by
    // object. Code that keys on these objects therefore keeps them apart.
    EXPECT_FALSE(v.Equals(same));
    EXPECT_NE(v.GetHashCode(), same.GetHashCode());
    EXPECT_TRUE(v > 15 && 17 > v && w < v);
    EXPECT_EQ(v.ToString(), "16");

    // The copy takes the listeners of the moment; later binds stay apart.
    TypeParam copy(v);
    Heard<TypeParam> c;
    v.Bind(c.listener());
    a.values.clear();
    c.values.clear();
    copy.SetProperty(1);
    // The first recorder was bound before the copy was made and so hears the copy's write; the one
    // bound to the original afterwards does not, and the original's number stays at 16.
    EXPECT_EQ(a.values.size(), 1u);
    EXPECT_TRUE(c.values.empty());
    EXPECT_EQ(v.Value(), 16);
}

TEST(BindableValueTest, DivisionByZeroAndOverflow) {
    Cint i(7);
    // Integer division by zero gives 0 here, where the plain operator would be undefined
    // behaviour.
    i / 0;
    EXPECT_EQ(i.Value(), 0);
    Clong l(std::numeric_limits<std::int64_t>::min());
    // The true result, 2 to the power 63, doesn't fit in 64 bits; it wraps back to the minimum.
    l / -1;
    EXPECT_EQ(l.Value(), std::numeric_limits<std::int64_t>::min());
    Cint big(std::numeric_limits<std::int32_t>::max());
    ++big;
    EXPECT_EQ(big.Value(), std::numeric_limits<std::int32_t>::min());
    Cint t(-7);
    t / 2;
    // Division drops the fraction towards zero: -3.5 becomes -3, not -4.
    EXPECT_EQ(t.Value(), -3);

    CFloat f(1.f);
    // Floats follow the IEEE rules instead: 1 / 0 is infinite and 0 / 0 is not a number.
    f / 0.f;
    EXPECT_TRUE(std::isinf(f.Value()));
    CFloat z(0.f);
    z / 0.f;
    EXPECT_TRUE(std::isnan(z.Value()));
    CFloat g(0.5f);
    g + 2;  // the plain operand of + is an integer
    EXPECT_FLOAT_EQ(g.Value(), 2.5f);
}

TEST(BindableValueTest, DeBindRemovesTheLatestBindingOnly) {
    struct Counter {
        int calls = 0;
        void On(int) { ++calls; }
    } counter;
    Cint v(0);
    v.Bind(Cint::Listener(&counter, &Counter::On));
    v.Bind(Cint::Listener(&counter, &Counter::On));
    counter.calls = 0;
    v.SetProperty(1);
    EXPECT_EQ(counter.calls, 2);
    // This listener is built anew, yet it matches because object and method are the same. One of
    // the two equal bindings goes and the other still counts.
    v.DeBind(Cint::Listener(&counter, &Counter::On));
    v.DeBind([](int) {});  // not bound: ignored
    counter.calls = 0;
    v.SetProperty(2);
    EXPECT_EQ(counter.calls, 1);

    // A listener added during a notification hears the next write only.
    Heard<Cint> late;
    int outer = 0;
    Cint w(0);
    w.Bind([&](int) {
        // The first call comes from Bind itself, so the count reaches 2 at the first later write.
        // The new listener is then added while the list is being notified; it hears 3 from its own
        // Bind and not a second time from the running notification.
        if (++outer == 2) w.Bind(late.listener());
    });
    late.values.clear();
    w.SetProperty(3);
    EXPECT_EQ(late.values, (std::vector<int>{3}));  // from its own Bind
    w.SetProperty(4);
    EXPECT_EQ(late.values, (std::vector<int>{3, 4}));
    w.ClearBind();
    EXPECT_EQ(w.ListenerCount(), 0u);
}

class GrowToTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::Time::setFixedDeltaTime(0.02f);
    }
    // Frames until `n` values were heard; the timer meets a new event on a later frame.
    template <typename H>
    int FramesUntilHeard(const H& h, std::size_t n) {
        int frames = 0;
        // The limit of ten frames turns a count that never begins into a failed comparison instead
        // of an endless loop.
        while (h.values.size() < n && frames < 10) {
            Frames(1, 0.02f);
            ++frames;
        }
        return frames;
    }
    template <typename V>
    void RunOut(V& v) {
        // 200 frames cover 4 seconds, far more than the 0.3-second counts need.
        for (int i = 0; i < 200 && v.IsGrowing(); ++i) Frames(1, 0.02f);
        ASSERT_FALSE(v.IsGrowing());
    }
};

TEST_F(GrowToTest, CintCountsInWholeStepsAndEndsOnTheTarget) {
    struct Case {
        int from, to;
        std::vector<int> heard;
    };
    // 0.3 seconds hold seven steps of 0.04. Counting up drops fractions, 100 / 7 = 14.28 to 14,
    // and counting down rounds up, 85.71 to 86. From 5 to 8 there are just three units, hence
    // three steps, and then the target is written once more.
    const Case cases[] = {
        {0, 100, {14, 28, 42, 57, 71, 85, 100, 100}},
        {100, 0, {86, 72, 58, 43, 29, 15, 1, 0}},
        {0, 1000, {142, 285, 428, 571, 714, 857, 1000}},
        {5, 8, {6, 7, 8, 8}},
    };
    for (const Case& c : cases) {
        Cint v(c.from);
        Heard<Cint> h;
        v.Bind(h.listener());
        // Bind reported the current number, which doesn't belong to the count.
        h.values.clear();
        int ends = 0;
        v.GrowTo(c.to, 0.3f, [&] { ++ends; });
        EXPECT_TRUE(h.values.empty()) << "the first step comes on a later frame";
        EXPECT_GE(FramesUntilHeard(h, 1), 1);
        RunOut(v);
        EXPECT_EQ(h.values, c.heard) << c.from << " -> " << c.to;
        EXPECT_EQ(v.Value(), c.to);
        EXPECT_EQ(ends, 1);
    }
}

TEST_F(GrowToTest, ShortCountsAreImmediate) {
    struct Case {
        int from, to;
        float time;
    };
    // A distance of one unit is applied at once however long the time, and so is any distance when
    // the time is under one 0.04-second step. The end callback still runs, inside the call.
    for (Case c : {Case{0, 1, 1.f}, Case{5, 4, 1.f}, Case{0, 100, 0.03f}, Case{0, 100, 0.035f}}) {
        Cint v(c.from);
        int ends = 0;
        v.GrowTo(c.to, c.time, [&] { ++ends; });
        EXPECT_EQ(v.Value(), c.to);
        EXPECT_EQ(ends, 1);
        EXPECT_FALSE(v.IsGrowing());
    }
}

TEST_F(GrowToTest, ANewCountStopsTheRunningOneWhereItIs) {
    Cint v(0);
    int firstEnds = 0, secondEnds = 0;
    Heard<Cint> h;
    v.Bind(h.listener());
    h.values.clear();
    v.GrowTo(100, 0.3f, [&] { ++firstEnds; });
    FramesUntilHeard(h, 1);
    ASSERT_EQ(v.Value(), 14);
    h.values.clear();
    v.GrowTo(20, 0.3f, [&] { ++secondEnds; });  // 6 units in 7 steps: one unit per step
    RunOut(v);
    EXPECT_EQ(h.values, (std::vector<int>{15, 16, 17, 18, 19, 20, 20}));
    // The replaced count stops at 14 without its end callback; code that waits for that callback
    // has to allow for this.
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
}

TEST_F(GrowToTest, CFloatCountsUnroundedAndClearGrowFinishesAtOnce) {
    CFloat f(0.f);
    Heard<CFloat> h;
    f.Bind(h.listener());
    h.values.clear();
    int ends = 0;
    f.GrowTo(1.f, 0.3f, [&] { ++ends; });
    FramesUntilHeard(h, 1);
    ASSERT_EQ(h.values.size(), 1u);
    EXPECT_FLOAT_EQ(h.values[0], 1.f / 7.f);
    // Clearing doesn't abandon the count: it jumps to the target, notifies and runs the end
    // callback.
    f.ClearGrow();
    EXPECT_EQ(f.Value(), 1.f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(f.IsGrowing());
    f.ClearGrow();  // nothing running: nothing happens
    EXPECT_EQ(ends, 1);
    Frames(10, 0.02f);
    // One step and one jump were heard; the ten extra frames added nothing, so the timer is off.
    EXPECT_EQ(h.values.size(), 2u);

    f.GrowTo(1.005f, 1.f, [&] { ++ends; });  // within 0.01: immediate
    EXPECT_EQ(ends, 2);
}

TEST_F(GrowToTest, DestroyingACountingValueStopsItsCount) {
    auto v = std::make_unique<Cint>(0);
    Heard<Cint> h;
    v->Bind(h.listener());
    v->GrowTo(100, 0.3f);
    // Two heard values make sure that the count is under way when the value is destroyed.
    FramesUntilHeard(h, 2);
    v.reset();
    Frames(20, 0.02f);  // the timer must not step a destroyed value
    // There is nothing left to compare; the test passes if the frames above run without touching
    // the destroyed value.
    SUCCEED();
}

TEST_F(GrowToTest, AListenerMayDestroyTheValueOnAnyStepOfItsCount) {
    // 0 to 100 in 7 steps shows 14, 28, 42, 57, 71, 85, 100, then the end sets 100.
    for (int dropAt : {42, 100}) {
        SCOPED_TRACE(dropAt);
        std::vector<int> heard;
        int ends = 0;
        auto v = std::make_unique<Cint>(0);
        v->Bind([&](int n) {
            heard.push_back(n);
            // This destroys the value while it is calling this very listener, and the listener
            // goes with it. The number is therefore recorded first and nothing captured is used
            // afterwards.
            if (n >= dropAt) v.reset();
        });
        v->GrowTo(100, 0.3f, [&] { ++ends; });
        Frames(30, 0.02f);
        EXPECT_FALSE(v);
        EXPECT_EQ(heard.back(), dropAt);
        // The end callback belongs to the destroyed value's count and must not run, even when the
        // last step had already shown the target.
        EXPECT_EQ(ends, 0);
    }
    auto f = std::make_unique<CFloat>(0.f);
    f->Bind([&](float n) {
        // Unrounded counting may land beside 1 by a rounding error, so the test is for reaching
        // it, not for equality.
        if (n >= 1.f) f.reset();
    });
    f->GrowTo(1.f, 0.3f);
    Frames(30, 0.02f);
    EXPECT_FALSE(f);
}
