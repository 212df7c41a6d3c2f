#include "app/boot/BattlefieldCamera.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#if BASTION_HAS_SDL
#include "engine/sdl/WorldView.h"
#endif

namespace KV {

engine::Vector3 BattlefieldCamera::CellCentre(int x, int z) {
    return Origin() + engine::Vector3((static_cast<float>(x) + 0.5f) * CellWidth, 0.f,
                                      (static_cast<float>(z) + 0.5f) * CellDepth);
}

engine::Camera* BattlefieldCamera::Create() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    engine::Camera* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = Height * 2.f;
#if BASTION_HAS_SDL
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::WorldView::Surround;
#endif
    go->transform().SetPosition(engine::Vector3(0.f, Height, 0.f));
    // Straight down, the far rows at the top of the screen.
    go->transform().LookAt(engine::Vector3(0.f), engine::Vector3(0.f, 0.f, 1.f));
    Fit(*camera);
#if BASTION_HAS_SDL
    engine::WorldView::SetField(engine::WorldView::Field{Origin(), CellWidth, CellDepth, Columns, Rows});
#endif
    return camera;
}

void BattlefieldCamera::Fit(engine::Camera& camera) {
    const float halfDepth = Rows * CellDepth * 0.5f;
    const float halfWidth = Columns * CellWidth * 0.5f;
    const float aspect = std::max(camera.aspect(), 1e-3f);
    camera.orthographicSize = std::max(halfDepth, halfWidth / aspect) * (1.f + Margin);
}

} // namespace KV
