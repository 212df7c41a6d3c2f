// The UI root's cameras: the UI camera, the preview camera and its clones.
#include "core/media/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "uikit/root/RenderTexturePool.h"
#include "uikit/root/WQUIRoot.h"

namespace KV {
namespace {

// A missing child is logged and returned as null; callers test the result and leave the matching
// reference empty.
engine::Transform* Child(engine::Transform& top, const char* name) {
    engine::Transform* t = top.Find(name);
    if (!t) engine::log::Error("[UI] the UI root template has no child \"{}\".", name);
    return t;
}

// Without a main camera the template's own size and view rectangle stay in force.
void CopyMainCamera(engine::Camera& camera) {
    if (engine::Camera* main = engine::Camera::main()) {
        camera.orthographicSize = main->orthographicSize;
        camera.rect = main->rect;
    }
}

} // namespace

void WQUIRoot::SetUpCameras() {
    engine::Transform& top = *root;
    if (engine::Transform* t = Child(top, "UICamera")) {
        uiCamera = t->gameObject().GetComponent<engine::Camera>();
        if (uiCamera) CopyMainCamera(*uiCamera);
    }
    if (engine::Transform* t = Child(top, "UIModelRenderCamera")) {
        uiModelRenderCamera = t->gameObject().GetComponent<engine::Camera>();
        if (uiModelRenderCamera) CopyMainCamera(*uiModelRenderCamera);
        // The preview camera serves only as a template to clone, so its object is switched off
        // once its settings are copied.
        t->gameObject().SetActive(false);
    }
}

float WQUIRoot::UICameraAspect() const {
    engine::Camera* camera = uiCamera.get();
    return camera ? camera->aspect() : 0.f;
}

// Expects preview.slot to be set already. The template is checked before a texture is taken from
// the pool, so a false result leaves the preview unchanged and no target in use.
bool WQUIRoot::StartPreviewCamera(ModelPreview& preview) {
    WQUIRoot* self = Instance();
    engine::Camera* cameraTemplate = self ? self->uiModelRenderCamera.get() : nullptr;
    if (!cameraTemplate) return false;
    preview.texture = RenderTexturePool::GetTemporary(PreviewTextureSize, PreviewTextureSize, 16,
                                                      engine::RenderTextureFormat::ARGB32);
    engine::GameObject* camera = GameObjectExtension::Clone(&cameraTemplate->gameObject(), true);
    // The clone comes from an object that was switched off, so it is switched on explicitly.
    camera->SetActive(true);
    camera->transform().SetPosition({1000.f + 100.f * static_cast<float>(preview.slot), 1000.f, 1000.f});
    preview.camera = camera;
    return true;
}

} // namespace KV
