// The player model's display environment: the cameras, the screen fit, quality,
// vertical sync, the camera shake and the screen distortion.
#include <algorithm>
#include <memory>

#include "contracts/IUiCamera.h"
#include "contracts/Services.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Model.h"
#include "engine/core/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace KV {
namespace {

// Each overlay camera draws exactly one of these two layers, turned into a mask by a shift: layer
// 8 gives 256.
constexpr int UiEffectLayer = 8;
constexpr int BulletLayer = 19;
// At 0.02 s a step, 90 steps make a fade-in of about 1.8 s and 60 steps a fade-out of about 1.2 s.
constexpr int DistortInSteps = 90;
constexpr int DistortOutSteps = 60;
constexpr float DistortInterval = 0.02f;

// Holds the scene objects and the state shared between the distortion methods and their timer
// callbacks. The callbacks fetch the effect again at each step and do nothing when it is null.
class EnvironmentState : public TSingleton<EnvironmentState> {
public:
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::OutlineEffect> outline;
    engine::Ref<engine::Camera> bulletCamera;
    engine::Ref<engine::Camera> uiCamera;
    engine::Ref<engine::Camera> uiEffectCamera;
    engine::Ref<engine::DistortEffect> distort;
    // An active handle is how the distortion methods know that a fade is under way; at most one of
    // the two should be active.
    qo_Timer::Handle inDisHandle;
    qo_Timer::Handle outDisHandle;
    float distortStep = 0.f;
    float fadeFactor = 0.f;
    std::shared_ptr<engine::ShakeTween> shake;
};

EnvironmentState& Env() { return Singleton<EnvironmentState>::Dock(); }

// A camera on a new object under `parent` that copies the main camera and draws only
// `layer` over what was drawn before it.
engine::Camera* OverlayCamera(const char* name, const engine::Camera& main, engine::Transform* parent, float depth,
                              int layer) {
    engine::GameObject* go = engine::GameObject::Create(name);
    // Takes the main camera's settings as they are now, so its aspect, rectangle and size have to
    // be final before this call.
    engine::Camera* camera = go->AddComponent<engine::Camera>(main);
    // Only depth is cleared, so the colours already drawn stay visible beneath this layer.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = depth;
    camera->cullingMask = 1u << layer;
    camera->allowHDR = false;
    camera->allowMSAA = false;
    // Attached first and zeroed afterwards, so the camera sits exactly on its parent and moves
    // with it; with no parent the zero position is the world origin.
    if (parent) go->transform().SetParent(parent, false);
    go->transform().SetLocalPosition(engine::Vector3(0.f));
    go->transform().SetLocalScale(engine::Vector3(1.f));
    return camera;
}

engine::DistortEffect* TakeDistortion() {
    EnvironmentState& env = Env();
    // A found effect is kept; a failed lookup is not, so the next call tries again.
    if (!env.distort && env.mainCamera) env.distort = env.mainCamera->gameObject().GetComponent<engine::DistortEffect>();
    return env.distort.get();
}

} // namespace

engine::Camera* Model::MainCamera() { return Env().mainCamera.get(); }
engine::OutlineEffect* Model::MainCameraOutline() { return Env().outline.get(); }
engine::Camera* Model::BulletCamera() { return Env().bulletCamera.get(); }
engine::Camera* Model::UICamera() { return Env().uiCamera.get(); }
engine::Camera* Model::UIEffectCamera() { return Env().uiEffectCamera.get(); }
engine::DistortEffect* Model::DistortPostEffect() { return Env().distort.get(); }
std::shared_ptr<engine::ShakeTween> Model::CameraShakeTween() { return Env().shake; }

void Model::ConfigGameEnvironment() {
    LinkCurrentSave();
    EnvironmentState& env = Env();
    engine::Camera* main = engine::Camera::main();
    env.mainCamera = main;
    if (!main) engine::log::Error("Model: the scene has no main camera; the screen is fitted without one");
    if (main) env.outline = main->gameObject().GetComponent<engine::OutlineEffect>();
    // Has to be known before anti-aliasing is decided below and before SetQuality, which keeps the
    // vignette off on these devices at every level.
    NeedFixFrameRateInGraphic() = engine::Platform::GraphicsDeviceName().starts_with("Mali");

    // The size passed in is read before the fitted size replaces it below, and ScreenFitOSize()
    // keeps it.
    const ScreenFit& fit = FitScreen(engine::Screen::Width(), engine::Screen::Height(), main ? main->orthographicSize : 0.f);
    if (main) {
        if (fit.isScreenScaleFit) {
            main->SetAspect(fit.Aspect);
            const glm::vec4& r = fit.ScreenScaleTRect;
            main->rect = engine::Rect(r.x, r.y, r.z, r.w);
        }
        if (NeedFixFrameRateInGraphic()) main->allowMSAA = false;
        // The position CameraReset returns to.
        CameraOPos() = main->transform().position();
        main->orthographicSize = fit.OrthographicSize;

        // The overlay cameras are made only after the last change to the main camera's settings
        // here, because they are copies of it.
        engine::Camera* uiCamera = Services::Get<IUiCamera>().UICamera();
        if (!uiCamera) engine::log::Error("Model: no UI camera; the UI effect camera stays at the top level");
        env.uiEffectCamera =
            OverlayCamera("e_Camera", *main, uiCamera ? &uiCamera->transform() : nullptr, 200.f, UiEffectLayer);
        env.bulletCamera = OverlayCamera("b_Camera", *main, &main->transform(), 50.f, BulletLayer);
        env.uiCamera = uiCamera;
        TakeDistortion();
    }
    // Relies on the main camera and the device flag stored above. Without a main camera it still
    // applies the global settings and keeps the level.
    SetQuality(1);
    AppVersionID() = engine::Platform::Version();
    if (main) engine::Object::DontDestroyOnLoad(&main->gameObject());
}

void Model::SetQuality(std::int32_t level) {
    engine::QualitySettings::SetQualityLevel(level, true);
    engine::QualitySettings::SetGraphicsTier(level);
    if (engine::Camera* main = MainCamera()) {
        engine::GameObject& go = main->gameObject();
        if (auto* vignette = go.GetComponent<engine::VignetteEffect>())
            vignette->SetEnabled(level > 0 && !NeedFixFrameRateInGraphic());
        if (auto* bloom = go.GetComponent<engine::BloomEffect>()) bloom->SetEnabled(false);
        if (auto* outline = go.GetComponent<engine::OutlineEffect>()) outline->SetEnabled(false);
    }
    QualityLevel() = level;
}

void Model::CameraReset() {
    engine::Camera* main = MainCamera();
    if (!main) return;
    main->transform().SetPosition(CameraOPos());
    main->clearFlags = engine::CameraClearFlags::SolidColor;
}

void Model::SetVSyncCount(std::int32_t level) { engine::QualitySettings::SetVSyncCount(level); }

void Model::CameraShake(std::int32_t mode) {
    engine::Camera* main = MainCamera();
    if (mode == 0 || !main) return;
    const bool light = mode == 1;
    auto shake = engine::Tweens::ShakePosition(main->transform(), light ? 0.2f : 0.3f,
                                               engine::Vector3(light ? 0.5f : 1.2f), light ? 15 : 30, 90.f, true);
    // Weak, because the tween holds this callback: a shared pointer to itself in there would keep
    // it alive for good.
    std::weak_ptr<engine::ShakeTween> self = shake;
    shake->OnComplete([self] {
        EnvironmentState& env = Env();
        // The camera goes to the separately stored position and not to where this shake found it,
        // so that value has to be set beforehand.
        if (engine::Camera* camera = env.mainCamera.get()) camera->transform().SetPosition(CameraShakeBeforePos());
        // A later shake that still runs stays held.
        if (env.shake == self.lock()) env.shake.reset();
    });
    Env().shake = std::move(shake);
}

void Model::CameraDistort() {
    EnvironmentState& env = Env();
    engine::DistortEffect* effect = TakeDistortion();
    if (!effect) {
        engine::log::Warning("Model: the main camera has no distortion effect");
        return;
    }
    // A second call during the fade-in lets it run on instead of starting over from zero.
    if (env.inDisHandle.Active()) return;
    // The fade-out shrinks the same two values and switches the effect off at its end, so it must
    // not run alongside the fade-in.
    env.outDisHandle.Cancel();
    effect->SetEnabled(true);
    effect->DistortStrength = 0.f;
    effect->Angle = 0.f;
    env.distortStep = 0.f;
    qo_Timer::In(
        DistortInterval,
        [] {
            EnvironmentState& e = Env();
            engine::DistortEffect* d = e.distort.get();
            if (!d) return;
            d->DistortStrength += 0.015f;
            // The first step raises this from 0 to 0.02, where it stays, so the angle grows
            // evenly. After 90 steps the strength is about 1.35 and the angle about 1.8.
            if (e.distortStep < 0.02f) e.distortStep += 0.02f;
            d->Angle += e.distortStep;
        },
        DistortInSteps, DistortInterval, &env.inDisHandle);
}

void Model::CameraFadeDistort(bool imme) {
    EnvironmentState& env = Env();
    engine::DistortEffect* effect = env.distort.get();
    if (!effect || !effect->enabled()) return;
    // A fade-out under way is never doubled: a plain call lets it go on, and `imme` executes its
    // timer at once.
    if (env.outDisHandle.Active()) {
        if (imme) env.outDisHandle.Execute();
        return;
    }
    // A fade-in that still runs would go on raising the switched-off effect.
    env.inDisHandle.Cancel();
    if (imme) {
        effect->DistortStrength = 0.f;
        effect->Angle = 0.f;
        effect->SetEnabled(false);
        return;
    }
    env.fadeFactor = 0.1f;
    qo_Timer::In(
        DistortInterval,
        [] {
            EnvironmentState& e = Env();
            engine::DistortEffect* d = e.distort.get();
            if (!d) return;
            // The multiplier is fadeFactor times 10: 1 in the first step, then 0.97, then 0.94, so
            // both values drop faster with each step. After 34 steps fadeFactor has reached 0, and
            // the remaining steps hold both values at 0.
            d->Angle = e.fadeFactor * 10.f * d->Angle;
            d->DistortStrength = e.fadeFactor * 10.f * d->DistortStrength;
            e.fadeFactor = std::max(0.f, e.fadeFactor - 0.003f);
        },
        DistortOutSteps, DistortInterval,
        [] {
            // Runs when the steps are done. Switching the effect off here also makes further
            // fade-out calls return at their first test.
            if (engine::DistortEffect* d = Env().distort.get()) {
                d->DistortStrength = 0.f;
                d->Angle = 0.f;
                d->SetEnabled(false);
            }
        },
        &env.outDisHandle);
}

void Model::CameraFitPosY(float y) {
    engine::Camera* main = MainCamera();
    if (!main) return;
    engine::Vector3 p = main->transform().position();
    // Only the height changes. With a fit rate of 0.9, y = 0 and a height of 10 the result is -1;
    // a rate of 1 gives 0.
    main->transform().SetPosition({p.x, -(p.y - y) * (1.f - ScreenFitRate()), p.z});
}

float Model::GetCameraFitY() {
    engine::Camera* main = MainCamera();
    // A larger orthographic size lowers the result: 7.12 gives 1 and 8.12 gives 0, which is also
    // the answer without a main camera.
    return main ? 8.12f - main->orthographicSize : 0.f;
}

} // namespace KV
