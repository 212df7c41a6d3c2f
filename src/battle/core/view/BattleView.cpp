/*
 * Wires the battle's visual helpers to the battle's life cycle and keeps almost no state of its
 * own. SetUp looks up the camera effects and scene objects the helpers work on, Update ticks the
 * helpers each frame, and Dispose ends what they started.
 */
#include "battle/core/view/BattleView.h"

#include "contracts/IBattleManager.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffects.h"
#include "engine/scene/GameObject.h"

namespace KV {
namespace {

// Null without a main camera, so the helpers must accept a null effect.
template <typename Effect>
Effect* CameraEffect() {
    engine::Camera* camera = engine::Camera::main();
    return camera ? camera->gameObject().GetComponent<Effect>() : nullptr;
}

} // namespace

void BattleView::SetUp() {
    flick.SetUp(CameraEffect<engine::VignetteEffect>());
    flash.SetUp(CameraEffect<engine::BloomEffect>());
    shadows.SetProjector(engine::GameObject::Find("Projector"));
    terrain.FindRoots();
}

void BattleView::ApplyTheme(std::int32_t theme) {
    SetCameraBlurAndBloom(theme);
    ThemeLook::SetRenderSittingLight(theme);
}

void BattleView::SetCameraBlurAndBloom(std::int32_t theme) {
    ThemeLook::SetCameraBlurAndBloom(theme, CameraEffect<engine::BloomEffect>(), CameraEffect<engine::VignetteEffect>(),
                                     *look_);
}

void BattleView::Update(float dt, bool fightPaused) {
    footPrints.Update(dt);
    flick.Update(dt, fightPaused);
    // Footprints and the flick still advance in state None; markers and grass do not.
    if (manager_.State() == BattleManagerMode::None) return;
    markers.Update(manager_);
    grass.Update(manager_);
}

void BattleView::CombineField(std::int32_t qualityLevel) {
    // ConvertShadow changes the heights of tile objects, and does so before the merge calls below.
    shadows.ConvertShadow(qualityLevel, manager_);
    terrain.CombineAllUnitsCanBeCombined();
    terrain.CombineEarth();
}

void BattleView::Dispose() {
    flash.EndScreenFlush();
    flick.ReleaseTimeFlix();
    footPrints.ReleaseAllFootPrints();
    markers.Clear();
    terrain.UnCombineObject();
}

} // namespace KV
