/*
 * Sets up a shadow texture for a projector: the first enabling adds a camera with the projector's
 * orthographic settings, makes a render texture and gives it to the projector's material. The
 * camera is left disabled, and Update only counts while it exists. A quit hook takes the texture
 * off the material again, and OnDestroy removes that hook.
 */
#include "battle/combat/scripts/ProjectorShadow.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/JsonValues.h"

namespace KV {

void ProjectorShadow::Load(const nlohmann::json& p) { shadowMask = engine::json::Get(p, "shadowMask", shadowMask); }

void ProjectorShadow::OnEnable() {
    if (!started_) Start();
}

void ProjectorShadow::Start() {
    // Set before the projector is looked up, so a missing one is reported once and not on each
    // enabling.
    started_ = true;
    engine::Projector* projector = GetComponent<engine::Projector>();
    projector_ = projector;
    if (!projector) {
        engine::log::Error("ProjectorShadow on \"{}\": no projector; it casts no shadow", gameObject().name());
        return;
    }
    engine::Camera* cam = gameObject().AddComponent<engine::Camera>();
    cam->orthographic = projector->orthographic;
    cam->orthographicSize = projector->orthographicSize;
    cam->cullingMask = shadowMask;
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    cam->backgroundColor = engine::Vector4(1.f, 1.f, 1.f, 0.f);
    mRenderTex = engine::RenderTexture::Make("ShadowTex/" + gameObject().name(), TextureSize, TextureSize, 0,
                                             engine::RenderTextureFormat::RGB111110Float, 4);
    cam->SetEnabled(false);  // renders only on request
    replacementShader = ReplacementShader;
    mCam = cam;
    if (projector->material) projector->material->SetTexture("_ShadowTex", mRenderTex.texture);
    // The callback captures a bare this, so OnDestroy must remove the hook.
    quitHook_ = engine::Application::Instance().AddQuit(0, [this] { OnApplicationQuit(); });
}

void ProjectorShadow::Update() {
    if (mCam.get()) ++renderCount;
}

void ProjectorShadow::OnApplicationQuit() {
    engine::Projector* projector = projector_.get();
    if (projector && projector->material) projector->material->SetTexture("_ShadowTex", nullptr);
}

void ProjectorShadow::OnDestroy() {
    if (quitHook_) engine::Application::Instance().Remove(quitHook_);
    quitHook_ = 0;
}

} // namespace KV
