#include "app/boot/BattlefieldCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#if BASTION_HAS_SDL
#include "engine/sdl/WorldView.h"
#endif

namespace KV {
namespace {

float PitchSin() { return std::sin(glm::radians(BattlefieldCamera::Pitch)); }
float PitchCos() { return std::cos(glm::radians(BattlefieldCamera::Pitch)); }

} // namespace

engine::Vector3 BattlefieldCamera::CellCentre(int x, int z) {
    return Origin() + engine::Vector3((static_cast<float>(x) + 0.5f) * CellWidth, 0.f,
                                      (static_cast<float>(z) + 0.5f) * CellDepth);
}

engine::Vector3 BattlefieldCamera::StartPosition() {
    return {0.f, Distance * PitchSin(), LookZ - Distance * PitchCos()};
}

engine::Camera* BattlefieldCamera::Create() {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    engine::Camera* camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = Distance * 2.f;
#if BASTION_HAS_SDL
    camera->clearFlags = engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = engine::WorldView::Surround;
#endif
    go->transform().SetPosition(StartPosition());
    // Facing the field's far end, the far rows at the top of the screen.
    go->transform().LookAt(engine::Vector3(0.f, 0.f, LookZ), engine::Vector3(0.f, 1.f, 0.f));
    Fit(*camera);
#if BASTION_HAS_SDL
    engine::WorldView::SetField(engine::WorldView::Field{Origin(), CellWidth, CellDepth, Columns, Rows});
#endif
    return camera;
}

void BattlefieldCamera::Fit(engine::Camera& camera) {
    // Heights on the screen, in world units from its centre, with the camera where
    // deploying puts it: a point rises by its height times the cosine and by its depth
    // times the sine of the pitch.
    const float s = PitchSin(), c = PitchCos();
    const float deployLook = LookZ - DeployStep;
    const float farEdge = (Rows * CellDepth * 0.5f - deployLook) * s;
    const float benchBottom = BenchHeight * c + (BenchNearZ - deployLook) * s;
    const float aspect = std::max(camera.aspect(), 1e-3f);
    // The far edge below the top; the bench above the HUD's share of the bottom; the
    // wider of the field and the bench inside the sides.
    const float byTop = farEdge + Margin;
    const float byBottom = (Margin - benchBottom) / (1.f - 2.f * HudShare);
    const float bySides = (std::max(Columns * CellWidth * 0.5f, BenchHalfWidth) + Margin) / aspect;
    camera.orthographicSize = std::max({byTop, byBottom, bySides});
}

} // namespace KV
