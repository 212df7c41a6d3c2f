#pragma once
#include <string>

#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Ref.h"

namespace KV {

// Turns its object's projector into a real-time shadow caster: a camera of its own
// draws the shadow-casting layers into a texture each frame, and the projector casts
// that texture ("_ShadowTex" of its material).
class ProjectorShadow : public engine::ComponentOf<ProjectorShadow> {
public:
    static constexpr const char* ReplacementShader = "Projector/Multiply";
    static constexpr int TextureSize = 1024;

    ProjectorShadow() { WantUpdate(); }
    ProjectorShadow(const ProjectorShadow& other) : ComponentOf(other), shadowMask(other.shadowMask) {}
    void Load(const nlohmann::json& properties) override;

    engine::Ref<engine::Camera> mCam;
    engine::RenderTexture mRenderTex;
    // Layers of the shadow casters.
    std::uint32_t shadowMask = 0;
    // The shader the camera draws everything with.
    std::string replacementShader;
    // Renders asked of the camera (one per frame).
    int renderCount = 0;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Start();
    void OnApplicationQuit();

    engine::Ref<engine::Projector> projector_;
    bool started_ = false;
    engine::Application::HookId quitHook_ = 0;
};

} // namespace KV
