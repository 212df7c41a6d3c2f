#include "app/boot/BattlefieldCamera.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

engine::Vector3 BattlefieldCamera::PositionFor(float lookZ) {
    return {0.f, Distance * PitchSin(), lookZ - Distance * PitchCos()};
}

BattlefieldCamera::Framing BattlefieldCamera::FramingFor(float aspect) {
    // Heights on the screen, in world units from its centre: a ground point rises by
    // its depth beyond the look point times the sine of the pitch, a raised one also by
    // its height times the cosine. With the camera looking at lookZ, the framing needs
    //   top:     (far edge - (lookZ - DeployStep)) * s + TopRoom  <= size
    //   deploy:  bench bottom above the deploy HUD's share of the screen
    //   fight:   near edge above the fight HUD's share
    //   sides:   the wider of the field and the bench inside the screen's width.
    // The top falls and both bottoms rise with lookZ: the smallest size is where the
    // top meets the first bottom to reach it, unless the sides ask for more.
    const float s = PitchSin(), c = PitchCos();
    const float farEdge = Rows * CellDepth * 0.5f, nearEdge = -farEdge;
    const float a = std::max(aspect, 1e-3f);
    const float sides = (std::max(Columns * CellWidth * 0.5f, BenchHalfWidth) + Margin) / a;
    // top(L) = topA - s*L; bottom_i(L) = (s*L + b_i) / k_i.
    const float topA = (farEdge + DeployStep) * s + TopRoom;
    struct Bottom {
        float b, k;
    };
    const Bottom bottoms[2] = {
        {(-BenchNearZ - DeployStep) * s - BenchHeight * c + Margin, 1.f - 2.f * DeployHudShare},
        {-nearEdge * s + Margin, 1.f - 2.f * FightHudShare},
    };
    float sL = std::numeric_limits<float>::max();
    for (const Bottom& bottom : bottoms) sL = std::min(sL, (topA * bottom.k - bottom.b) / (bottom.k + 1.f));
    Framing framing{sL / s, topA - sL};
    if (framing.size < sides) {
        // Wider than the field needs: the room left over is shared above and below.
        const float lowest = (topA - sides) / s;
        float highest = std::numeric_limits<float>::max();
        for (const Bottom& bottom : bottoms) highest = std::min(highest, (sides * bottom.k - bottom.b) / s);
        framing = {(lowest + highest) * 0.5f, sides};
    }
    return framing;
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
    Fit(*camera);
#if BASTION_HAS_SDL
    engine::WorldView::SetField(engine::WorldView::Field{Origin(), CellWidth, CellDepth, Columns, Rows});
#endif
    return camera;
}

void BattlefieldCamera::Fit(engine::Camera& camera) {
    const Framing framing = FramingFor(camera.aspect());
    engine::Transform& t = camera.transform();
    t.SetPosition(PositionFor(framing.lookZ));
    // Facing the field's far end, the far rows at the top of the screen.
    t.LookAt(engine::Vector3(0.f, 0.f, framing.lookZ), engine::Vector3(0.f, 1.f, 0.f));
    camera.orthographicSize = framing.size;
}

} // namespace KV
