/*
 * Builds sequences of float tweens and callbacks, steps them with Frames(count, seconds), and
 * compares the values reached and the order of the log. Of makes a child tween that drives one of
 * the fixture's floats and logs its start and completion, and Note makes a callback that logs one
 * string. Sequences run without a call to start them, so the first Frames after building one
 * already moves it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class SequenceFixture : public testing_support::EngineTest {
protected:
    float a = 0.f, b = 0.f;
    std::vector<std::string> log;
    using Log = std::vector<std::string>;

    ValueTweenPtr<float> Of(float& v, float end, float duration, const std::string& name) {
        // The getter and setter keep this address, so the float must outlive the tween. The tests
        // pass the fixture's own members.
        float* p = &v;
        auto t = Tweens::To<float>([p] { return *p; }, [p](const float& x) { *p = x; }, end, duration);
        // Linear easing keeps the expected values plain fractions: 0.25 s of a 1 s move to 10
        // gives 2.5.
        t->SetEase(Ease::Linear);
        t->OnStart([this, name] { log.push_back(name + ".start"); });
        t->OnComplete([this, name] { log.push_back(name + ".complete"); });
        return t;
    }
    std::function<void()> Note(const std::string& s) {
        return [this, s] { log.push_back(s); };
    }
};
} // namespace

TEST_F(SequenceFixture, TimelineWithAppendJoinInsertAndCallbacks) {
    auto s = Tweens::Sequence();
    // Join starts b together with a at 0 s, the interval stretches the end from 1 s to 1.5 s, and
    // InsertCallback takes an absolute time. So cb1.25 falls inside the interval although it is
    // added after it, and cbEnd sits at 1.5 s.
    s->AppendCallback(Note("cb0"))
        .Append(Of(a, 10.f, 1.f, "a"))
        .Join(Of(b, 4.f, 0.5f, "b"))
        .AppendInterval(0.5f)
        .InsertCallback(1.25f, Note("cb1.25"))
        .AppendCallback(Note("cbEnd"));
    s->OnComplete(Note("seq.complete"));
    EXPECT_FLOAT_EQ(s->Duration(), 1.5f);

    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(a, 2.5f);
    EXPECT_FLOAT_EQ(b, 2.f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(b, 4.f);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(a, 10.f);
    EXPECT_FALSE(s->IsActive());
    // The log follows the timeline, not the order of the calls: b is over at 0.5 s, before a at 1
    // s. The callback at the very end still runs before the sequence's own completion.
    EXPECT_EQ(log, (Log{"cb0", "a.start", "b.start", "b.complete", "a.complete", "cb1.25", "cbEnd", "seq.complete"}));
}

TEST_F(SequenceFixture, TweensTakeTheirStartWhenReached) {
    // A callback places the value, then a relative move starts from there.
    auto s = Tweens::Sequence();
    s->AppendCallback([this] { a = 100.f; });
    auto move = Of(a, 2.f, 1.f, "move");
    // The end is an offset from the start. The start is read after the callback has set a to 100,
    // so the move ends at 102 and not at 2.
    move->SetRelative();
    s->Append(move);
    s->Append(Of(a, 0.f, 1.f, "back"));
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(a, 102.f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 51.f);  // the second tween starts from 102
}

TEST_F(SequenceFixture, BackwardsRunsChildrenAndCallbacksInReverse) {
    auto s = Tweens::Sequence();
    s->Append(Of(a, 10.f, 1.f, "a")).InsertCallback(0.5f, Note("mid")).Append(Of(b, 10.f, 1.f, "b"));
    // A sequence that kills itself at its end could not be played backwards from there.
    s->SetAutoKill(false);
    s->OnRewind(Note("seq.rewind"));
    Frames(4, 0.5f);
    EXPECT_FLOAT_EQ(a, 10.f);
    EXPECT_FLOAT_EQ(b, 10.f);
    log.clear();

    s->PlayBackwards();
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(b, 5.f);
    EXPECT_FLOAT_EQ(a, 10.f);
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.f);
    EXPECT_FLOAT_EQ(a, 5.f);
    // Time is now 0.5 s, so mid is met again on the way back. The children's start and complete
    // callbacks stay silent in this direction.
    EXPECT_EQ(log, (Log{"mid"}));
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.f);
    EXPECT_EQ(log, (Log{"mid", "seq.rewind"}));
    EXPECT_FALSE(s->IsPlaying());

    log.clear();
    s->PlayForward();
    // Having gone back to 0, a reports its start again on the second way forward.
    Frames(2, 0.5f);
    EXPECT_EQ(log, (Log{"a.start", "mid", "a.complete", "b.start"}));  // b starts right at 1 s
}

TEST_F(SequenceFixture, RewindJumpsWithoutInnerCallbacksAndLoopsRepeatThem) {
    auto s = Tweens::Sequence();
    s->InsertCallback(0.f, Note("zero")).Append(Of(a, 10.f, 1.f, "a"));
    s->SetLoops(2, LoopType::Restart);
    // 1.5 s is one whole loop of 1 s and half of the next, so a is at 5 again and the callback at
    // 0 has run once per loop.
    Frames(3, 0.5f);  // into the second loop
    EXPECT_FLOAT_EQ(a, 5.f);
    EXPECT_EQ(log, (Log{"zero", "a.start", "a.complete", "zero", "a.start"}));
    log.clear();
    s->Rewind();
    EXPECT_FLOAT_EQ(a, 0.f);
    // Rewind puts the value back at once, without a frame, and runs neither inner callbacks nor
    // child events. Restart below does log them again as time moves on.
    EXPECT_TRUE(log.empty());
    s->Restart();
    Frames(1, 0.5f);
    EXPECT_EQ(log, (Log{"zero", "a.start"}));
}

TEST_F(SequenceFixture, ZeroLengthStepsAndKillByComplete) {
    auto s = Tweens::Sequence();
    // The first tween takes no time, so b also begins at 0 s and stands at 4 x 0.25 = 1 after the
    // first frame.
    s->Append(Of(a, 1.f, 0.f, "snap")).Append(Of(b, 4.f, 1.f, "b"));
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(a, 1.f);
    EXPECT_FLOAT_EQ(b, 1.f);
    s->Kill(true);
    EXPECT_FLOAT_EQ(b, 4.f);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceFixture, DestroyedTargetInsideEndsTheWholeSequenceQuietly) {
    GameObject* go = GameObject::Create("Panel");
    auto s = Tweens::Sequence();
    s->Append(Tweens::Scale(go->transform(), 2.f, 1.f)).AppendCallback(Note("after"));
    s->OnComplete(Note("complete")).OnKill(Note("kill"));
    Frames(1, 0.25f);
    Object::Destroy(go);
    // Two seconds are well past the callback at 1 s, so an empty log shows that the sequence ended
    // without running it, and without its complete or kill callbacks.
    Frames(8, 0.25f);
    EXPECT_FALSE(s->IsActive());
    EXPECT_TRUE(log.empty());
}
