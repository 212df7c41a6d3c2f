/*
 * Follows an effect object through its uses: the factory builds it, a timer or Terminate ends it,
 * it lies dormant under the pool's root, and the next build of the same type hands out the same
 * object. Because the object is shared by successive users, the tests check that nothing of one
 * use reaches the next: timer, scale, attachments, OnTerminate handlers or kept references. Live()
 * reports how many effects are in use, and Frames moves the clock.
 */
#include <gtest/gtest.h>

#include "tests/battle/combat/EffectTestSupport.h"
#include "battle/combat/effects/EffectKinds.h"
#include "battle/combat/effects/EffectRef.h"
#include "core/media/GOPool.h"
#include "engine/scene/Math.h"

using namespace KV;
using namespace KV::doubles;

namespace {

class EffectLifeTest : public EffectTest {};

TEST_F(EffectLifeTest, LimitedLifeEndsOnceDormantAtTemplateScaleUnderPoolRoot) {
    AEffect* e = EffectFactory::BuildEffect(EffectType::StarExplosion, {1.f, 2.f, 3.f}, 2.f);
    ASSERT_NE(e, nullptr);
    // An effect of the fight, as a bullet's or a skill's: its end detaches it from the fight's map.
    e->Fight(&manager.Body());
    EXPECT_EQ(e->curState(), EffectState::Start);
    EXPECT_EQ(e->CurLifeStyle(), AEffect::LifeStyle::Limited);
    EXPECT_EQ(e->TF()->position(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_TRUE(e->GO()->activeSelf());
    int ended = 0;
    e->OnTerminate.Add([&](AEffect&) { ++ended; });
    // Moves the scale away from the template's, so that the later comparison with OriginalScale
    // shows a real restore.
    e->TF()->SetLocalScale(glm::vec3(5.f));

    Frames(19, 0.1f);
    EXPECT_EQ(ended, 0);
    EXPECT_NEAR(e->LifeExistLength(), 1.9f, 1e-4f);
    // Brings the total to 2.1 s. One frame more would land on 2 s only up to rounding, since 0.1
    // has no exact float value.
    Frames(2, 0.1f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Live(), 0);
    // The pointer may still be read after the end because the object is kept in the pool and not
    // destroyed.
    EXPECT_EQ(e->curState(), EffectState::Terminate);
    EXPECT_EQ(e->CurLifeStyle(), AEffect::LifeStyle::None);
    EXPECT_EQ(e->LifeTime(), 0.f);
    EXPECT_EQ(e->TF()->localScale(), e->OriginalScale());
    EXPECT_EQ(e->TF()->parent(), &GOPool::PoolParentTF());
    EXPECT_FALSE(e->GO()->activeSelf());
    // Exactly one entry in each list: the effect leaves the position map and the rotation map
    // once.
    EXPECT_EQ(manager.posDetached, std::vector<AEffect*>{e});
    EXPECT_EQ(manager.rotateDetached, std::vector<AEffect*>{e});
    // Another 3 s without a second callback: the finished timer does not fire again on the dormant
    // object.
    Frames(30, 0.1f);
    EXPECT_EQ(ended, 1);
}

TEST_F(EffectLifeTest, EarlyTerminateCancelsTheTimerForTheNextUser) {
    AEffect* e = EffectFactory::BuildEffect(EffectType::StarExplosion, {}, 2.f);
    int ended = 0;
    e->OnTerminate.Add([&](AEffect&) { ++ended; });
    Frames(10, 0.1f);
    e->Terminate();
    EXPECT_EQ(ended, 1);
    e->Terminate();  // no longer live: only the hub's log line
    EXPECT_EQ(ended, 1);

    Frames(5, 0.1f);
    AEffect* again = EffectFactory::BuildEffect(EffectType::StarExplosion, {}, 2.f);
    ASSERT_EQ(again, e);  // the pooled object serves the next user
    // This is 2.5 s after the first build but only 1 s into the second use. Had the first timer
    // survived Terminate, it would have ended the new user's effect at 2 s, half a second after it
    // was built.
    Frames(10, 0.1f);      // past the first use's 2 s
    EXPECT_EQ(Live(), 1);
    EXPECT_EQ(again->curState(), EffectState::Start);
    Frames(11, 0.1f);
    EXPECT_EQ(Live(), 0);
    // The second use has ended as well, yet the count stays at 1, because the first user's handler
    // was dropped with its use.
    EXPECT_EQ(ended, 1);
}

TEST_F(EffectLifeTest, NoPositiveLifeTimeMeansUnlimited) {
    for (float life : {0.f, -1.f}) {
        AEffect* e = EffectFactory::BuildEffect(EffectType::FX_UI_Chest_Light, {}, life);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->CurLifeStyle(), AEffect::LifeStyle::UnLimited) << life;
        Frames(100, 0.1f);
        EXPECT_EQ(Live(), 1) << life;
        EXPECT_NEAR(e->LifeExistLength(), 10.f, 1e-3f) << life;
        // An unlimited effect needs this explicit end. It also brings Live() back to 0 before the
        // next value is tried.
        e->Terminate();
        EXPECT_EQ(Live(), 0) << life;
    }
}

TEST_F(EffectLifeTest, AttachedEffectFollowsPositionAndRotationUntilDormant) {
    engine::GameObject* unit = engine::GameObject::Create("Unit");
    engine::GameObject* turret = engine::GameObject::Create("Turret");
    AEffect* e = EffectFactory::BuildEffect(EffectType::MagicBuffYellow, {}, -1.f);
    e->AttachPositionTF(&unit->transform());
    e->AttachRotateTF(&turret->transform());
    for (int i = 0; i < 3; ++i) {
        unit->transform().SetPosition({float(i), 0.f, 2.f * float(i)});
        turret->transform().SetEulerAngles({0.f, 30.f * float(i + 1), 0.f});
        Frames(1, 0.1f);
        // The effect sits 0.1 above the followed transform: with i = 1 the unit is at (1, 0, 2)
        // and the effect is expected at (1, 0.1, 2).
        EXPECT_NEAR(glm::distance(e->TF()->position(), glm::vec3(float(i), 0.1f, 2.f * float(i))), 0.f, 1e-5f);
        // The dot product of two unit quaternions is 1 when they hold the same rotation, which
        // avoids comparing Euler angles.
        EXPECT_NEAR(glm::dot(e->TF()->rotation(), turret->transform().rotation()), 1.f, 1e-5f);
    }
    // A followed transform that is destroyed is no longer followed.
    engine::Object::DestroyImmediate(unit);
    Frames(1, 0.1f);
    EXPECT_EQ(e->AttachedPosTF(), nullptr);

    e->Terminate();
    // The turret still exists here, so this link is cleared by the end of the use and not by the
    // loss of its target.
    EXPECT_EQ(e->AttachedRotateTF(), nullptr);
    AEffect* again = EffectFactory::BuildEffect(EffectType::MagicBuffYellow, {}, -1.f);
    ASSERT_EQ(again, e);
    EXPECT_EQ(again->AttachedPosTF(), nullptr);
    EXPECT_EQ(again->AttachedRotateTF(), nullptr);
    EXPECT_TRUE(again->OnTerminate.Empty());
}

TEST_F(EffectLifeTest, KeptReferenceDoesNotReachTheNextUser) {
    AEffect* e = EffectFactory::BuildEffect(EffectType::StarExplosion, {}, 1.f);
    // The reference stands for one use of the object, not for the object itself. It gives null
    // once that use ends and stays null when the same address serves someone else.
    EffectRef kept(e);
    EXPECT_EQ(kept.Get(), e);
    e->OnTerminate.Add([](AEffect&) {});
    Frames(11, 0.1f);
    EXPECT_EQ(kept.Get(), nullptr);

    AEffect* again = EffectFactory::BuildEffect(EffectType::StarExplosion, {}, -1.f);
    ASSERT_EQ(again, e);
    EXPECT_EQ(kept.Get(), nullptr);  // same object, other use
    EXPECT_TRUE(again->OnTerminate.Empty());
    EffectFactory::Recycle(kept);     // an ended use is not handed back again
    EXPECT_EQ(Live(), 1);
    // The cast selects the form that takes a plain pointer; null is accepted and changes nothing.
    EffectFactory::Recycle(static_cast<AEffect*>(nullptr));
    EXPECT_EQ(Live(), 1);
    EffectFactory::Recycle(EffectRef(again));
    EXPECT_EQ(Live(), 0);
}

} // namespace
