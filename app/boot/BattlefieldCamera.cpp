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
    return {0.f, Distance * PitchSin(), BestLookZ() - Distance * PitchCos()};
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
    go->transform().LookAt(engine::Vector3(0.f, 0.f, BestLookZ()), engine::Vector3(0.f, 1.f, 0.f));
    Fit(*camera);
#if BASTION_HAS_SDL
    engine::WorldView::SetField(engine::WorldView::Field{Origin(), CellWidth, CellDepth, Columns, Rows});
#endif
    return camera;
}

float BattlefieldCamera::BestLookZ() {
    // With the camera where deploying puts it, a ground point rises on the screen by its
    // depth times the sine of the pitch, a raised one also by its height times the
    // cosine. The far edge's room below the top grows and the bench's above the HUD's
    // share shrinks as the look point moves forward: they meet at the best point.
    const float s = PitchSin(), c = PitchCos();
    const float k = 1.f - 2.f * HudShare;
    const float far = Rows * CellDepth * 0.5f;
    const float deployLook = (k * far * s + k * Margin - Margin + BenchHeight * c + BenchNearZ * s) / (s * (1.f + k));
    return deployLook + DeployStep;
}

void BattlefieldCamera::Fit(engine::Camera& camera) {
    const float s = PitchSin(), c = PitchCos();
    const float look = BestLookZ();
    const float deployLook = look - DeployStep;
    const float farEdge = (Rows * CellDepth * 0.5f - deployLook) * s;
    const float benchBottom = BenchHeight * c + (BenchNearZ - deployLook) * s;
    const float aspect = std::max(camera.aspect(), 1e-3f);
    // The far edge below the top; the bench above the HUD's share of the bottom; the
    // wider of the field and the bench inside the sides.
    const float byTop = farEdge + Margin;
    const float byBottom = (Margin - benchBottom) / (1.f - 2.f * HudShare);
    const float bySides = (std::max(Columns * CellWidth * 0.5f, BenchHalfWidth) + Margin) / aspect;
    camera.orthographicSize = std::max({byTop, byBottom, bySides});
    engine::Transform& tf = camera.transform();
    tf.SetPosition({0.f, Distance * s, look - Distance * c});
    tf.LookAt(engine::Vector3(0.f, 0.f, look), engine::Vector3(0.f, 1.f, 0.f));
}

} // namespace KV
