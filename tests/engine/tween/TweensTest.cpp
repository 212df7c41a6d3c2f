/*
 * Checks the shortcuts that tween a Transform: moving one axis, scaling, rotating and shaking.
 * Each test creates an object, starts a tween on its transform, steps the frames and reads the
 * transform back. The shake test does this twice and compares the two runs.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using namespace engine;

class TweensShortcuts : public testing_support::EngineTest {};

TEST_F(TweensShortcuts, MovesOneAxisAndLeavesTheOthers) {
    GameObject* go = GameObject::Create("Go");
    Transform& t = go->transform();
    t.SetLocalPosition({1.f, 2.f, 3.f});
    Tweens::LocalMoveY(t, 12.f, 1.f)->SetEase(Ease::Linear);
    Frames(1, 0.5f);
    // Keeps the y the tween has reached and changes only x. A tween that wrote the whole vector
    // would put x back to 1.
    t.SetLocalPosition({5.f, t.localPosition().y, 3.f});  // someone else moves x meanwhile
    Frames(1, 0.5f);
    EXPECT_TRUE(math::Approximately(t.localPosition(), {5.f, 12.f, 3.f}));

    Tweens::Scale(t, 3.f, 1.f)->SetEase(Ease::InQuad);
    Frames(1, 0.5f);
    // InQuad at half time gives 0.25, so the scale is 1 + 2 x 0.25 = 1.5.
    EXPECT_TRUE(math::Approximately(t.localScale(), Vector3(1.5f)));
}

TEST_F(TweensShortcuts, RotateShortWayOrWholeTurns) {
    GameObject* go = GameObject::Create("Wheel");
    Transform& t = go->transform();
    t.SetLocalEulerAngles({0.f, 0.f, 350.f});
    auto shortWay = Tweens::LocalRotate(t, {0.f, 0.f, 10.f}, 1.f);
    shortWay->SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_NEAR(std::fmod(t.localEulerAngles().z, 360.f), 0.f, 0.01f);  // through 360, not back through 180
    // Ended here so that it does not go on turning the same transform as the spin below.
    shortWay->Kill();

    t.SetLocalEulerAngles({0.f, 0.f, 0.f});
    float seen = 0.f;
    auto spin = Tweens::LocalRotate(t, {0.f, 0.f, -1080.f}, 1.f, RotateMode::FastBeyond360);
    spin->SetEase(Ease::Linear).OnUpdate([&] { seen = spin->endValue().z; });
    Frames(1, 0.25f);
    // The end must keep its full turns: reduced to one turn, -1080 would be 0 and nothing would
    // spin.
    EXPECT_FLOAT_EQ(seen, -1080.f);
    EXPECT_NEAR(t.localEulerAngles().z, 90.f, 0.01f);  // a quarter of three turns backwards
}

TEST_F(TweensShortcuts, ShakeStaysWithinStrengthRepeatsAndEndsAtRest) {
    auto run = [this](std::vector<Vector3>& trace) {
        GameObject* go = GameObject::Create("Shaken");
        Transform& t = go->transform();
        t.SetLocalScale(Vector3(1.f));
        Tweens::ShakeScale(t, 1.f, Vector3(0.5f, 0.5f, 0.f), 10, 90.f, true);
        for (int i = 0; i < 20; ++i) {
            Frames(1, 0.05f);
            trace.push_back(t.localScale());
        }
        // Twenty float steps of 0.05 may add up to slightly less than 1 s, so one more frame makes
        // sure the shake is over.
        Frames(1, 0.05f);
        return t.localScale();
    };
    std::vector<Vector3> first, second;
    Vector3 end = run(first);
    EXPECT_TRUE(math::Approximately(end, Vector3(1.f)));
    bool moved = false;
    for (const auto& s : first) {
        EXPECT_LE(std::abs(s.x - 1.f), 0.5f + 1e-4f);
        // The strength on z is 0, so z must not move at all.
        EXPECT_FLOAT_EQ(s.z, 1.f);
        moved |= std::abs(s.x - 1.f) > 0.05f;
    }
    // Without this, a shake that did nothing would pass the limits above.
    EXPECT_TRUE(moved);
    TweenManager::Reset();  // the same seeds again
    run(second);
    // Stops the test on a mismatch, since the loop indexes second by the size of first.
    ASSERT_EQ(first.size(), second.size());
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(math::Approximately(first[i], second[i]));
}
