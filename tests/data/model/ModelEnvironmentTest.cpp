/*
 * Runs Model's scene set-up on real engine objects and checks what it does to cameras, screen fit,
 * quality, shakes and distortion. The fixture builds a tagged main camera with its post effects
 * and a separate UI camera; a test then calls Model::ConfigGameEnvironment and reads the outcome
 * through Model's accessors and the components themselves. That call has to come before any reset,
 * shake or distortion, because these act on the cameras and the start position it recorded. Tests
 * of timed effects step the frame loop by hand and look at the state around the expected end.
 */
#include <gtest/gtest.h>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ShakeTween.h"
#include "support/FrameworkTest.h"
#include "support/NullServices.h"

using namespace KV;

namespace {

class ModelEnvironmentTest : public testing_support::FrameworkTest {
protected:
    // The cameras and effects have to exist before a test calls ConfigGameEnvironment, so they are
    // made here, while the call itself is left to the test, which may first set the screen size or
    // the device name.
    void SetUp() override {
        FrameworkTest::SetUp();
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        camera = go->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 20.f;
        // A position away from the origin lets the reset test tell a restored position from a
        // default one.
        go->transform().SetPosition({1.f, 2.f, -10.f});
        bloom = go->AddComponent<engine::BloomEffect>();
        vignette = go->AddComponent<engine::VignetteEffect>();
        outline = go->AddComponent<engine::OutlineEffect>();
        distort = go->AddComponent<engine::DistortEffect>();
        // Distortion starts switched off, so the fade test can see CameraDistort switch it on.
        distort->SetEnabled(false);
        uiCamera = engine::GameObject::Create("UICamera")->AddComponent<engine::Camera>();
        uiCamera->depth = 100.f;
        // The UI camera reaches the model through the test service, not through a tag as on the
        // main camera.
        testing_support::TestUiCamera().camera = uiCamera;
    }

    // These are plain pointers to components that sit on the game objects made in SetUp; the
    // fixture does not delete them.
    engine::Camera* camera = nullptr;
    engine::Camera* uiCamera = nullptr;
    engine::BloomEffect* bloom = nullptr;
    engine::VignetteEffect* vignette = nullptr;
    engine::OutlineEffect* outline = nullptr;
    engine::DistortEffect* distort = nullptr;
};

TEST_F(ModelEnvironmentTest, SetUpFitsAWideScreenAndMakesTheOverlayCameras) {
    // 1536 / 2048 is 0.75, wider than the design aspect, so the view is narrowed: 0.75 * 0.7496252
    // gives the aspect 0.5622189, and the rest is split evenly, (1 - 0.7496252) / 2 = 0.1251874 on
    // the left.
    engine::Screen::SetSize(1536, 2048);
    Model::ConfigGameEnvironment();

    EXPECT_EQ(Model::MainCamera(), camera);
    EXPECT_EQ(Model::UICamera(), uiCamera);
    EXPECT_EQ(Model::DistortPostEffect(), distort);
    // The size set in SetUp is kept here, while the camera's own size is replaced by the fitted
    // one.
    EXPECT_FLOAT_EQ(Model::ScreenFitOSize(), 20.f);
    EXPECT_NEAR(camera->orthographicSize, 15.7714f, 1e-3);
    EXPECT_NEAR(camera->aspect(), 0.5622189f, 1e-6);
    EXPECT_NEAR(camera->rect.x, 0.1251874f, 1e-6);
    EXPECT_NEAR(camera->rect.width, 0.7496252f, 1e-6);
    EXPECT_EQ(Model::CameraOPos(), glm::vec3(1.f, 2.f, -10.f));
    EXPECT_TRUE(camera->allowMSAA);
    EXPECT_EQ(camera->gameObject().scene(), &engine::SceneManager::Instance().PersistentScene());

    engine::Camera* bullet = Model::BulletCamera();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->gameObject().name(), "b_Camera");
    EXPECT_EQ(bullet->transform().parent(), &camera->transform());
    // 50 lies below the UI camera's depth of 100, and the effect camera's 200 lies above it.
    EXPECT_FLOAT_EQ(bullet->depth, 50.f);
    // Both overlay masks have a single bit set: 0x80000 is bit 19 and 256 is bit 8.
    EXPECT_EQ(bullet->cullingMask, 0x80000u);
    EXPECT_EQ(bullet->clearFlags, engine::CameraClearFlags::Depth);
    EXPECT_FALSE(bullet->allowHDR || bullet->allowMSAA);
    EXPECT_FLOAT_EQ(bullet->orthographicSize, camera->orthographicSize);
    engine::Camera* effect = Model::UIEffectCamera();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->gameObject().name(), "e_Camera");
    EXPECT_EQ(effect->transform().parent(), &uiCamera->transform());
    EXPECT_FLOAT_EQ(effect->depth, 200.f);
    EXPECT_EQ(effect->cullingMask, 256u);

    EXPECT_EQ(Model::QualityLevel(), 1);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
    EXPECT_TRUE(vignette->enabled());
    // The negated "or" demands that both effects are off.
    EXPECT_FALSE(bloom->enabled() || outline->enabled());
    EXPECT_EQ(Model::AppVersionID(), engine::Platform::Version());

    // Changing the level later acts on the effects at once, without another ConfigGameEnvironment.
    Model::SetQuality(0);
    EXPECT_FALSE(vignette->enabled());
}

TEST_F(ModelEnvironmentTest, MaliDevicesLoseMultisamplingAndTheVignette) {
    // The name is set before ConfigGameEnvironment because the outcome depends on the device found
    // then. With the default device the test above expects both multisampling and the vignette on.
    engine::Platform::SetGraphicsDeviceName("Mali-G76");
    Model::ConfigGameEnvironment();
    EXPECT_TRUE(Model::NeedFixFrameRateInGraphic());
    EXPECT_FALSE(camera->allowMSAA);
    EXPECT_FALSE(vignette->enabled());
}

TEST_F(ModelEnvironmentTest, ResetAndVerticalSync) {
    Model::ConfigGameEnvironment();
    // Moving the camera away first makes the reset visible; it must go back to the position it had
    // at set-up.
    camera->transform().SetPosition({5.f, 5.f, 5.f});
    Model::CameraReset();
    EXPECT_EQ(camera->transform().position(), glm::vec3(1.f, 2.f, -10.f));
    EXPECT_EQ(camera->clearFlags, engine::CameraClearFlags::SolidColor);
    Model::SetVSyncCount(2);
    EXPECT_EQ(engine::QualitySettings::vSyncCount(), 2);
}

TEST_F(ModelEnvironmentTest, ShakesEndAtTheShakeRestPosition) {
    Model::ConfigGameEnvironment();
    // This rest position differs from the camera's start at (1, 2, -10), so the last check in the
    // loop proves that a shake ends here and not where it began.
    Model::CameraShakeBeforePos() = {0.f, 3.f, -12.f};
    // Mode 0 starts no tween.
    Model::CameraShake(0);
    EXPECT_EQ(Model::CameraShakeTween(), nullptr);

    struct Case {
        int mode;
        // Four frames are 0.2 s and six are 0.3 s.
        int framesToEnd;  // at 0.05 s a frame
    };
    for (Case c : {Case{1, 4}, Case{2, 6}, Case{7, 6}}) {
        SCOPED_TRACE(c.mode);
        Model::CameraShake(c.mode);
        ASSERT_NE(Model::CameraShakeTween(), nullptr);
        // Stops one frame short of the end, then runs one frame past it, which keeps rounding in
        // the summed frame times from deciding the result. Mode 1 is still running after 3 frames
        // (0.15 s) and gone after 5 (0.25 s).
        Frames(c.framesToEnd - 1, 0.05f);
        EXPECT_NE(Model::CameraShakeTween(), nullptr);
        Frames(2, 0.05f);
        EXPECT_EQ(Model::CameraShakeTween(), nullptr);
        EXPECT_EQ(camera->transform().position(), Model::CameraShakeBeforePos());
    }
}

TEST_F(ModelEnvironmentTest, DistortionFadesInAndOut) {
    Model::ConfigGameEnvironment();
    Model::CameraDistort();
    EXPECT_TRUE(distort->enabled());
    // 100 frames of 0.02 s are 2 s, enough for the fade-in to reach its final values; the fade-out
    // below gets 1.4 s.
    Frames(100, 0.02f);
    EXPECT_NEAR(distort->DistortStrength, 1.35f, 1e-4);
    EXPECT_NEAR(distort->Angle, 1.8f, 1e-4);

    Model::CameraFadeDistort();
    Frames(70, 0.02f);
    EXPECT_FALSE(distort->enabled());
    EXPECT_FLOAT_EQ(distort->DistortStrength, 0.f);
    EXPECT_FLOAT_EQ(distort->Angle, 0.f);

    // Straight away: a fade-in is stopped and the effect switched off at once.
    Model::CameraDistort();
    Frames(5, 0.02f);
    Model::CameraFadeDistort(true);
    EXPECT_FALSE(distort->enabled());
    // A fade-in that was still running would raise the strength again during these frames.
    Frames(10, 0.02f);
    EXPECT_FLOAT_EQ(distort->DistortStrength, 0.f);
}

} // namespace
