/*
 * Eases the camera's size and vertical shift towards the deploying or the fighting framing, one
 * step a frame. Both framings are computed anew in each Update, so a changed aspect moves the
 * target too.
 */
#include "app/boot/BattlefieldFraming.h"

#include <algorithm>
#include <cmath>

#include "app/boot/BattlefieldCamera.h"
#include "contracts/ControllerMode.h"
#include "contracts/IBattleController.h"
#include "contracts/IBattleModel.h"
#include "data/model/Model.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace KV {
namespace {

// `from` moved towards `to` by at most `step`.
float Towards(float from, float to, float step) {
    // Landing exactly on the target keeps the value from swinging around it: with step 0.5, 10
    // goes to 10.5 on the way to 12, and 11.8 goes straight to 12.
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

} // namespace

bool BattlefieldFraming::Deploying() {
    IBattleModel* battle = Model::Battle();
    // No battle or no controller counts as not deploying, which selects the fight framing.
    IBattleController* controller = battle ? battle->Controller() : nullptr;
    return controller && controller->GetControllerMode() == ControllerMode::Deploy;
}

void BattlefieldFraming::Update() {
    engine::Camera* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera) return;
    const float aspect = camera->aspect();
    const BattlefieldCamera::Framing deploy = BattlefieldCamera::FramingFor(aspect);
    const BattlefieldCamera::Framing fight = BattlefieldCamera::FightFramingFor(aspect);
    const BattlefieldCamera::Framing& target = Deploying() ? deploy : fight;
    // Both the size and the shift take the whole change time from one framing to the other.
    const float dt = std::max(engine::Time::unscaledDeltaTime(), 0.f) / ChangeTime;
    // A frame of 0.1 s is a quarter of ChangeTime, so it covers a quarter of the gap.
    camera->orthographicSize =
        Towards(camera->orthographicSize, target.size, std::fabs(deploy.size - fight.size) * dt);
    camera->lensShift.y = Towards(camera->lensShift.y, target.shiftUp, std::fabs(deploy.shiftUp - fight.shiftUp) * dt);
    camera->lensShift.x = 0.f;
}

} // namespace KV
