/*
 * Checks scripts that move, spin, scroll or replay things on their own once they are awake, with
 * no call from the fight. Idle creates an inactive object, the test sets the script's public
 * fields, and SetActive(true) starts it; Frames then feeds the clock. Random ranges are either
 * collapsed to one value or covered by bounds that hold for any draw. Disabling a script or hiding
 * its object has to cancel what it has scheduled, and several tests end on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/combat/ScriptTestSupport.h"
#include "battle/combat/effects/ArrowParticleClear.h"
#include "battle/combat/effects/FX_MaterialOffset.h"
#include "battle/combat/scripts/RegularMove.h"
#include "battle/combat/effects/RegularRandomParticles.h"
#include "battle/combat/scripts/RegularUIMove.h"
#include "battle/combat/scripts/RotationController.h"
#include "core/helpers/RandomHelper.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace KV {
namespace {

using engine::Vector2;
using engine::Vector3;

class MotionScriptTest : public doubles::ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        // The same seed before each test makes the random legs and waits repeatable and
        // independent of the order in which the tests run.
        RandomHelper::Seed(7);
    }
    // An inactive object, so that fields can be set before the scripts wake.
    static engine::GameObject* Idle(const char* name) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
};

TEST_F(MotionScriptTest, UIMoveCountsLapsAndStopsAtTheLastPointWithoutLoop) {
    struct Case {
        bool loop;
        int loopTimes;
        int start;
        std::vector<int> visits;  // the current point each time it changes, over 4 s
    };
    // A lap ends at the last point, not at the point where the mover began: from 2 with one lap it
    // visits 3 and stops. Two laps from 0 wrap once, giving 1, 2, 3, 0, 1, 2, 3. With Loop set,
    // the count of 1 does not stop it.
    for (const Case& c : {Case{false, 1, 0, {1, 2, 3}}, Case{false, 2, 0, {1, 2, 3, 0, 1, 2, 3}},
                          Case{false, 1, 2, {3}}, Case{true, 1, 1, {2, 3, 0, 1, 2, 3, 0, 1, 2, 3}},
                          Case{false, 1, 9, {}}}) {  // past the end: starts at the last point
        engine::GameObject* go = Idle("Cloud");
        auto* rt = go->AddComponent<engine::RectTransform>();
        auto* move = go->AddComponent<RegularUIMove>();
        move->movePoints = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
        move->Loop = c.loop;
        move->loopTimes = c.loopTimes;
        move->StartIndexRandom = false;
        move->StartIndex = c.start;
        // Equal bounds take the chance out: 0.2 s of travel and 0.1 s of waiting make 0.3 s per
        // point. Ten visits need about 3 s and fit into the 200 frames of 0.02 s.
        move->DoTimeRange = {0.2f, 0.2f};
        move->WaitTimeRange = {0.1f, 0.1f};
        go->SetActive(true);
        std::vector<int> visits;
        // Read after the object has woken, so the start point itself is not counted as a visit.
        int last = move->curPoint;
        for (int i = 0; i < 200; ++i) {
            Frames(1, 0.02f);
            if (move->curPoint != last) visits.push_back(last = move->curPoint);
            // A looping mover never ends, so the list is cut at ten entries, the length of the
            // expected one.
            if (visits.size() >= 10) break;
        }
        EXPECT_EQ(visits, c.visits) << c.loop << " " << c.loopTimes << " " << c.start;
        if (!c.loop) {
            // This also holds for the start index of 9: the mover begins at the last point, so its
            // single lap counts as done without a visit.
            EXPECT_EQ(move->loopCount, c.loopTimes);
            EXPECT_EQ(rt->anchoredPosition(), Vector2(0, 100));
        }
        engine::Object::Destroy(go);
        Frames(1);
    }
}

TEST_F(MotionScriptTest, WorldMoveWandersBetweenItsPointsAndOnePointNeverMoves) {
    engine::GameObject* go = Idle("Bird");
    auto* move = go->AddComponent<RegularMove>();
    move->movePoints = {{3, 0, 3}, {-3, 1, 0}};
    move->moveSpeed = 0.01f;  // legs of 0.05 to 0.2 s, waits of at most 0.05 s
    go->SetActive(true);
    bool reached[2] = {false, false};
    // 120 frames are 2.4 s. A leg and a wait take at most 0.25 s together, so several trips fit in
    // whatever the random draws are.
    for (int i = 0; i < 120; ++i) {
        Frames(1, 0.02f);
        for (int p = 0; p < 2; ++p)
            if (glm::distance(go->transform().position(), move->movePoints[p]) < 0.01f) reached[p] = true;
    }
    EXPECT_TRUE(reached[0] && reached[1]);

    engine::GameObject* still = Idle("Rock");
    auto* one = still->AddComponent<RegularMove>();
    one->movePoints = {{1, 2, 3}};
    still->SetActive(true);
    EXPECT_EQ(one->nextPoint, 0);
    // 15 s with a single point: there is nowhere else to go, and the object stays exactly on it.
    Frames(300, 0.05f);
    EXPECT_EQ(still->transform().position(), Vector3(1, 2, 3));

    auto* empty = engine::GameObject::Create("Empty")->AddComponent<RegularMove>();
    // With no points at all the script switches itself off on waking, so it never has to pick from
    // an empty list.
    EXPECT_FALSE(empty->enabled());
}

TEST_F(MotionScriptTest, RandomParticlesReplayWithALimitOnlyForARealRange) {
    struct Case {
        int minNum, maxNum;
        bool changes;
    };
    // The particle limit is drawn only when the minimum is above 0 and the maximum is larger
    // still. For 0 to 10 and for 5 to 5 the system's limit stays at 1000; for 5 to 8 it must land
    // within those bounds.
    for (const Case& c : {Case{0, 10, false}, Case{5, 5, false}, Case{5, 8, true}}) {
        engine::GameObject* go = Idle("Sparkle");
        auto* ps = go->AddComponent<engine::ParticleSystem>();
        ps->playOnAwake = false;
        auto* random = go->AddComponent<RegularRandomParticles>();
        random->minNum = c.minNum;
        random->maxNum = c.maxNum;
        // Both bounds at 0.1 s fix the delay, so 4 frames (0.08 s) fall before the replay and 6
        // frames (0.12 s) after it.
        random->minTime = random->maxTime = 0.1f;
        WarmUp();
        go->SetActive(true);
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        Frames(4, 0.02f);
        EXPECT_FALSE(ps->isPlaying());
        Frames(2, 0.02f);
        EXPECT_TRUE(ps->isPlaying());
        if (c.changes) {
            EXPECT_GE(ps->maxParticles, 5);
            EXPECT_LE(ps->maxParticles, 8);
        } else {
            EXPECT_EQ(ps->maxParticles, 1000);
        }
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        Frames(5, 0.02f);
        EXPECT_TRUE(ps->isPlaying());  // the loop goes on
        random->SetEnabled(false);
        // Disabling must drop the pending start. The 0.2 s that follow are two full delays, enough
        // to expose a replay that was left scheduled.
        EXPECT_FALSE(random->startHandle.Active());
        ps->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        Frames(10, 0.02f);
        EXPECT_FALSE(ps->isPlaying());
        engine::Object::Destroy(go);
    }
}

TEST_F(MotionScriptTest, ArrowParticlesStartAfterTheDelayUnlessHiddenBefore) {
    engine::GameObject* go = Idle("Arrow");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    go->AddComponent<ArrowParticleClear>();
    WarmUp();
    go->SetActive(true);
    EXPECT_FALSE(ps->isPlaying());
    // The lifetime is held at 0 while the arrow waits, so a particle emitted early would not be
    // seen. It becomes 0.75 when the 0.15 s delay is over.
    EXPECT_EQ(ps->startLifetime.constant(), 0.f);
    Frames(7, 0.02f);
    EXPECT_FALSE(ps->isPlaying());
    Frames(1, 0.02f);  // 0.16 s
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->startLifetime.constant(), 0.75f);

    go->SetActive(false);
    // Hiding takes effect at once: the system is stopped and the lifetime is back at 0 without a
    // frame in between, ready for the next showing.
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->startLifetime.constant(), 0.f);
    go->SetActive(true);
    Frames(3, 0.02f);
    // Hidden after 0.06 s, then shown and hidden again without a frame. Both pending starts have
    // to be cancelled; the 0.4 s below would let either of them fire.
    go->SetActive(false);  // hidden again within 0.15 s
    go->SetActive(true);
    go->SetActive(false);
    Frames(20, 0.02f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->startLifetime.constant(), 0.f);
}

TEST_F(MotionScriptTest, RotationAndTextureScrollFollowTheClock) {
    auto* spin = engine::GameObject::Create("Fan")->AddComponent<RotationController>();
    EXPECT_EQ(Vector3(spin->speedX, spin->speedY, spin->speedZ), Vector3(20, 30, 40));
    // With the other two axes at rest, the y angle can be read directly: 45 degrees per second
    // over 40 x 0.05 s = 2 s is 90.
    spin->speedX = spin->speedZ = 0.f;
    spin->speedY = 45.f;
    Frames(40, 0.05f);
    EXPECT_NEAR(spin->transform().eulerAngles().y, 90.f, 0.01f);

    engine::GameObject* go = Idle("Water");
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    auto shared = std::make_shared<engine::Material>("Water", "FX/Scroll");
    renderer->SetSharedMaterial(shared);
    auto* scroll = go->AddComponent<FX_MaterialOffset>();
    scroll->speed = {0.5f, -1.f};
    go->SetActive(true);
    ASSERT_NE(scroll->material, nullptr);
    // The script scrolls a copy of its own and puts it on the renderer. The shared material must
    // stay untouched, which the last check confirms by the missing property.
    EXPECT_NE(scroll->material, shared);
    EXPECT_EQ(renderer->sharedMaterial(), scroll->material);
    Frames(20, 0.05f);
    // 20 x 0.05 s is 1 s, so the offset equals the speed. The y part reaches -1 and is not wrapped
    // back to 0.
    EXPECT_NEAR(scroll->offset.x, 0.5f, 1e-4f);
    EXPECT_NEAR(scroll->offset.y, -1.f, 1e-4f);
    // The vector holds the tiling in x and y and the offset in z and w, so the tiling stays at 1
    // while w follows offset.y.
    const engine::Vector4 st = scroll->material->GetVector("_MainTex_ST");
    EXPECT_EQ(st.x, 1.f);
    EXPECT_NEAR(st.w, -1.f, 1e-4f);
    EXPECT_FALSE(shared->HasProperty("_MainTex_ST"));
}

} // namespace
} // namespace KV
