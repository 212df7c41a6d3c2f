/*
 * Drives one float, or a transform, with a single tween and checks its value, its state and the
 * exact order of its callbacks. Make builds a linear tween on the fixture's value and passes it to
 * Watch, which logs one word per event; Frames then moves the clock. Tests clear the log between
 * phases, so each comparison covers just the calls since the last clear. The last test works
 * through TweenManager, which finds tweens by their target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
// A float driven by a tween, with every callback written to a log.
class TweenFixture : public testing_support::EngineTest {
protected:
    float value = 0.f;
    std::vector<std::string> log;

    ValueTweenPtr<float> Make(float end, float duration) {
        auto t = Tweens::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration);
        t->SetEase(Ease::Linear);
        Watch(*t);
        return t;
    }
    // Takes the base Tween, so it serves the float tweens of Make as well as the transform tween
    // made further down. The callbacks hold the fixture, which must outlive the tween.
    void Watch(Tween& t) {
        t.OnStart([this] { log.push_back("start"); })
            .OnPlay([this] { log.push_back("play"); })
            .OnPause([this] { log.push_back("pause"); })
            .OnRewind([this] { log.push_back("rewind"); })
            .OnStepComplete([this] { log.push_back("step"); })
            .OnComplete([this] { log.push_back("complete"); })
            .OnKill([this] { log.push_back("kill"); });
    }
    using Log = std::vector<std::string>;
};
} // namespace

TEST_F(TweenFixture, PlaysForwardOnTheFrameClockAndDiesAtTheEnd) {
    auto t = Make(10.f, 1.f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_FLOAT_EQ(t->Elapsed(), 0.5f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_FALSE(t->IsActive());
    // The tween plays by itself, yet play is logged, and before start. At the end the finished
    // loop is reported first, then completion, then the kill.
    EXPECT_EQ(log, (Log{"play", "start", "step", "complete", "kill"}));
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenFixture, DelayRelativeAndTimeScale) {
    value = 2.f;
    auto t = Make(4.f, 1.f);
    // The first 0.5 s go to the delay. After that the tween runs from 2 to 6, so another 0.5 s
    // brings it to 4.
    t->SetRelative().SetDelay(0.5f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.f);  // still waiting
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.f);  // halfway from 2 to 2 + 4
    Time::setTimeScale(0.f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 4.f);
    // With the global scale still 0, 0.5 s of unscaled time takes the value from 4 to its end at
    // 6.
    t->SetUpdate(true);  // unscaled time goes on
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 6.f);
}

TEST_F(TweenFixture, ItsOwnTimeScaleSpeedsItUpBothWays) {
    auto t = Make(10.f, 1.f);
    // Each frame counts double: 0.25 s moves the tween by 0.5 s, to 5. Backwards, 0.125 s takes
    // off 0.25 s, which leaves 2.5.
    t->SetAutoKill(false).SetTimeScale(2.f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.f);
    t->PlayBackwards();
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t->SetTimeScale(1.f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.f);
}

TEST_F(TweenFixture, LoopsRestartYoyoIncrementalAndForEver) {
    // A frame that lands on a loop boundary belongs to the next loop: Restart shows 0 at 1 s, and
    // 10 only after its last loop. Yoyo runs every second loop backwards, so two loops end at 0.
    // Incremental starts each loop where the last one ended, so two loops end at 20.
    struct Case {
        LoopType type;
        int loops;
        std::vector<float> expected;  // after each 0.5 s frame
    } cases[] = {
        {LoopType::Restart, 2, {5.f, 0.f, 5.f, 10.f}},
        {LoopType::Yoyo, 2, {5.f, 10.f, 5.f, 0.f}},
        {LoopType::Incremental, 2, {5.f, 10.f, 15.f, 20.f}},
        {LoopType::Yoyo, -1, {5.f, 10.f, 5.f, 0.f, 5.f, 10.f}},
    };
    for (const auto& c : cases) {
        value = 0.f;
        log.clear();
        auto t = Make(10.f, 1.f);
        t->SetLoops(c.loops, c.type);
        for (float want : c.expected) {
            Frames(1, 0.5f);
            EXPECT_FLOAT_EQ(value, want) << static_cast<int>(c.type) << " loops " << c.loops;
        }
        if (c.loops > 0) {
            EXPECT_FALSE(t->IsActive());
            EXPECT_EQ(t->CompletedLoops(), 2);
        } else {
            EXPECT_TRUE(t->IsPlaying());
            // Six frames of 0.5 s make 3 s, which is three finished loops.
            EXPECT_EQ(t->CompletedLoops(), 3);
            // An endless tween does not finish by itself, and left alive it would go on writing to
            // the value and log shared by the cases.
            t->Kill();
        }
    }
}

TEST_F(TweenFixture, KeptTweenPlaysBackwardsAndForwardsWithItsCallbacks) {
    auto t = Make(10.f, 1.f);
    t->SetAutoKill(false).Pause();
    // Paused before its first frame, the tween logs no play; that comes with PlayForward.
    EXPECT_EQ(log, (Log{"pause"}));
    log.clear();

    t->PlayForward();
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_TRUE(t->IsActive());  // kept
    EXPECT_FALSE(t->IsPlaying());
    // A kept tween logs pause at its end where one that kills itself logs kill.
    EXPECT_EQ(log, (Log{"play", "start", "step", "complete", "pause"}));
    log.clear();

    t->PlayForward();  // already at the end: nothing
    t->PlayBackwards();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 5.f);
    t->Pause();
    t->PlayBackwards();
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(value, 0.f);
    // Getting back to the start counts as a rewind followed by a pause, with no step or complete.
    // Stopping halfway and going on adds the pause and play in the middle.
    EXPECT_EQ(log, (Log{"play", "pause", "play", "rewind", "pause"}));
    log.clear();

    t->PlayBackwards();  // already at the start: nothing
    Frames(1, 0.25f);
    EXPECT_TRUE(log.empty());
    t->PlayForward();
    Frames(1, 0.25f);
    // Start is logged a second time, because the tween had gone all the way back.
    EXPECT_EQ(log, (Log{"play", "start"}));
}

TEST_F(TweenFixture, RewindRestartCompleteAndKill) {
    auto t = Make(10.f, 1.f);
    t->SetAutoKill(false);
    Frames(2, 0.25f);
    log.clear();
    t->Rewind();
    EXPECT_FLOAT_EQ(value, 0.f);
    EXPECT_FALSE(t->IsPlaying());
    // Rewind works at once, without a frame, and stops the tween, so Restart is needed to set it
    // going again.
    EXPECT_EQ(log, (Log{"rewind", "pause"}));

    t->Restart();
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    log.clear();
    t->Complete();
    EXPECT_FLOAT_EQ(value, 10.f);
    // Complete jumps to the end without a step event, unlike a tween that gets there by frames.
    // Auto kill is off, so the tween is only paused and can still be moved with Goto.
    EXPECT_EQ(log, (Log{"complete", "pause"}));

    log.clear();
    t->Goto(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    t->Kill();
    // The log was cleared before Goto, so this also shows that Goto runs no callbacks.
    EXPECT_EQ(log, (Log{"kill"}));
    EXPECT_FLOAT_EQ(value, 2.5f);  // killed where it stood

    log.clear();
    value = 0.f;
    auto u = Make(8.f, 1.f);
    Frames(1, 0.25f);
    u->Kill(true);  // completes first
    EXPECT_FLOAT_EQ(value, 8.f);
    // Neither step nor pause appears when a kill completes the tween first.
    EXPECT_EQ(log, (Log{"play", "start", "complete", "kill"}));
}

TEST_F(TweenFixture, TweenOnDestroyedObjectEndsQuietly) {
    GameObject* go = GameObject::Create("Mover");
    auto t = Tweens::LocalMoveX(go->transform(), 10.f, 1.f);
    Watch(*t);
    Frames(1, 0.25f);
    Object::Destroy(go);
    log.clear();
    // Together with the frame before the destruction this makes 1 s, the tween's full length. It
    // is gone by then, with neither complete nor kill logged.
    Frames(3, 0.25f);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(log.empty());
}

TEST_F(TweenFixture, ManagerActsByTarget) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto ta = Tweens::ScaleX(a->transform(), 2.f, 1.f);
    auto tb = Tweens::ScaleX(b->transform(), 2.f, 1.f);
    auto& m = TweenManager::Instance();
    // The target is the address of the transform, not of the game object, and the result is the
    // number of tweens affected.
    EXPECT_EQ(m.Pause(&a->transform()), 1);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.f);
    EXPECT_GT(b->transform().localScale().x, 1.f);
    // Passing true completes the tween before killing it, so the scale jumps to 2.
    EXPECT_EQ(m.Kill(&b->transform(), true), 1);
    EXPECT_FLOAT_EQ(b->transform().localScale().x, 2.f);
    // A paused tween still counts as tweening its target. It is also the only one left for
    // KillAll.
    EXPECT_TRUE(m.IsTweening(&a->transform()));
    EXPECT_EQ(m.KillAll(), 1);
    EXPECT_EQ(m.ActiveCount(), 0);
}
