/*
 * Checks the slow-motion flick and the bloom flash by reading the engine state they change. A
 * TimeFlick lowers the global time scale to a target while it raises the camera's vignette, then
 * climbs back to the saved scale, restores the vignette and runs its end callbacks. Time steps are
 * passed to Update by hand, so expected values follow from rate times step. The flash test uses
 * the same camera but only its bloom threshold.
 */
#include <gtest/gtest.h>

#include "battle/core/view/ScreenFlash.h"
#include "battle/core/view/TimeFlick.h"
#include "engine/core/Time.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/GameObject.h"
#include "support/FrameworkTest.h"

namespace {

using KV::Delegate;
using KV::TimeFlick;

class TimeFlickTest : public testing_support::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        camera = engine::GameObject::Create("Main Camera");
        vignette = camera->AddComponent<engine::VignetteEffect>();
        // Set before the flick receives the effect, so 2 is the resting intensity the tests expect
        // it to return to.
        vignette->intensity = 2.f;
        bloom = camera->AddComponent<engine::BloomEffect>();
        bloom->threshold = 0.8f;
        flick.SetUp(vignette);
    }
    engine::GameObject* camera = nullptr;
    engine::VignetteEffect* vignette = nullptr;
    engine::BloomEffect* bloom = nullptr;
    TimeFlick flick;
};

TEST_F(TimeFlickTest, SlowsToTheTargetThenRecoversAndEndsOnce) {
    int ended = 0;
    flick.SetTimeFlix(0.3f, Delegate<>([&ended] { ++ended; }));
    EXPECT_FLOAT_EQ(flick.vignetteFlixOffset(), (5.5f - 2.f) * 3.f);

    // Down at 3 per second: 0.1 s takes 0.3 off; the vignette darkens by 10.5 per second.
    struct Step {
        float dt, scale, vignette;
    };
    const Step down[] = {{0.1f, 0.7f, 3.05f}, {0.1f, 0.4f, 4.1f}, {0.1f, 0.3f, 5.15f}};
    // The third step would take the scale from 0.4 to 0.1, but it stops at the target 0.3. The
    // vignette gains 10.5 * 0.1 = 1.05 each time: 2, 3.05, 4.1, 5.15.
    for (const Step& s : down) {
        flick.Update(s.dt, false);
        EXPECT_NEAR(engine::Time::timeScale(), s.scale, 1e-5f);
        EXPECT_NEAR(vignette->intensity, s.vignette, 1e-4f);
    }
    // The target was reached: up at 6 per second, the vignette recovering three times as fast.
    EXPECT_FLOAT_EQ(flick.timeFlixOffsetSpeed(), 6.f);
    EXPECT_FLOAT_EQ(flick.vignetteFlixOffset(), -31.5f);
    EXPECT_GT(vignette->pulse, 0.9f);
    // 6 * 0.05 adds 0.3 to the scale, and 31.5 * 0.05 takes 1.575 off the vignette: 5.15 becomes
    // 3.575.
    flick.Update(0.05f, false);
    EXPECT_NEAR(engine::Time::timeScale(), 0.6f, 1e-5f);
    EXPECT_NEAR(vignette->intensity, 3.575f, 1e-4f);
    flick.Update(0.05f, false);
    EXPECT_NEAR(engine::Time::timeScale(), 0.9f, 1e-5f);
    EXPECT_FLOAT_EQ(vignette->intensity, 2.f);  // never below the resting intensity
    EXPECT_EQ(ended, 0);

    // 0.9 + 0.3 would overshoot, so the scale stops at the saved 1. Reaching it is what ends the
    // flick and runs the callback; the further update below must not run it again.
    flick.Update(0.05f, false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(vignette->intensity, 2.f);
    EXPECT_FLOAT_EQ(vignette->pulse, 0.f);
    EXPECT_FALSE(flick.isSetTimeFix());
    EXPECT_EQ(ended, 1);
    flick.Update(0.05f, false);
    EXPECT_EQ(ended, 1);
}

TEST_F(TimeFlickTest, ARetargetKeepsTheFirstSavedScaleAndBothCallbacksRunOnce) {
    engine::Time::setTimeScale(2.f);
    int first = 0, second = 0, removed = 0;
    const Delegate<> gone([&removed] { ++removed; });
    flick.SetTimeFlix(0.5f, Delegate<>([&first] { ++first; }));
    flick.SetTimeFlix(0.5f, gone);
    // Taken out while the flick is still running, so it must not be called at the end.
    flick.ReleaseTimeFlixCallback(gone);
    flick.Update(0.2f, false);
    EXPECT_NEAR(engine::Time::timeScale(), 1.4f, 1e-5f);
    // The scale is 1.4 by now (2 - 3 * 0.2). Saving that as the resting scale would leave the game
    // slowed for good after the flick, so the first saved value of 2 has to survive the new
    // target.
    flick.SetTimeFlix(0.3f, Delegate<>([&second] { ++second; }));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);  // put back to the saved scale first
    EXPECT_FLOAT_EQ(flick.timeScaleBeforeFlix(), 2.f);
    EXPECT_FLOAT_EQ(flick.timeScaleTarget(), 0.3f);

    // Paused: nothing moves.
    const float vignetteBefore = vignette->intensity;
    flick.Update(1.f, true);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
    EXPECT_FLOAT_EQ(vignette->intensity, vignetteBefore);

    // At the rates seen above, 1.7 down and 1.7 up take less than a second. The cap of 200 steps,
    // 4 seconds, only keeps a flick that never ends from hanging the test.
    for (int i = 0; i < 200 && flick.isSetTimeFix(); ++i) flick.Update(0.02f, false);
    EXPECT_FALSE(flick.isSetTimeFix());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 2.f);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(removed, 0);
}

TEST_F(TimeFlickTest, ReleaseEndsARunningFlickAtOnce) {
    int ended = 0;
    flick.SetTimeFlix(0.3f, Delegate<>([&ended] { ++ended; }));
    flick.SetTimeFlix(0.3f, Delegate<>{});  // a caller without a callback
    flick.Update(0.1f, false);
    flick.ReleaseTimeFlix();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.f);
    EXPECT_FLOAT_EQ(vignette->intensity, 2.f);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(flick.EndCallbackCount(), 0u);
    // Nothing is running and the callback list is empty, so a second release changes nothing.
    flick.ReleaseTimeFlix();
    EXPECT_EQ(ended, 1);

    // Without a camera vignette the flick still runs on its own intensity.
    TimeFlick bare;
    bare.SetUp(nullptr);
    bare.SetTimeFlix(0.5f, Delegate<>{});
    // Its own intensity starts at 0: 5.5 * 3 * 0.1 = 1.65.
    bare.Update(0.1f, false);
    EXPECT_NEAR(engine::Time::timeScale(), 0.7f, 1e-5f);
    EXPECT_NEAR(bare.VignetteIntensity(), 1.65f, 1e-4f);
}

TEST_F(TimeFlickTest, AScreenFlashLowersTheBloomThresholdAndRestoresTheCapturedOne) {
    KV::ScreenFlash flash;
    flash.SetUp(bloom);
    flash.EndScreenFlush();
    EXPECT_FLOAT_EQ(bloom->threshold, 0.8f);
    EXPECT_FALSE(flash.isScreenFlush());

    flash.SetScreenFlush(0.3f);
    flash.SetScreenFlush(0.2f);
    EXPECT_NEAR(bloom->threshold, 0.3f, 1e-6f);
    bloom->threshold = 1.1f;  // a theme applied in between
    // The end writes back the captured 0.8 and so overrides the 1.1 set during the flash.
    flash.EndScreenFlush();
    EXPECT_FLOAT_EQ(bloom->threshold, 0.8f);
    EXPECT_FALSE(flash.isScreenFlush());
}

} // namespace
