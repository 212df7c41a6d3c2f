/*
 * Runs one aim of the cannon from press to release. TryBeginAim checks for a cannon and a hit on
 * the aim plane, BeginAim resets the timers and aims once, and Aim then points the camp at the
 * pointer's hit. AimUpdate counts the time in which a shot is possible, which later enables the
 * cancel zone, and EndAim fires or hides the line and clears the state.
 */
#include "battle/core/controller/CannonAim.h"

#include "battle/core/controller/ControllerHost.h"
#include "contracts/IControllerHud.h"
#include "contracts/Services.h"
#include "battle/core/controller/ControllerWorld.h"
#include "battle/units/camps/Camp.h"
#include "core/hub/SingletonHub.h"
#include "core/media/InputSystem.h"
#include "data/store/DataBase.h"
#include "engine/scene/LayerMask.h"

namespace KV {

CannonAim::CannonAim(ControllerHost& host) : host_(host) { AmiLayer = engine::LayerMask::GetMask({"AimPlane"}); }

void CannonAim::Reset() {
    IsAiming = false;
    AimTime = 0.f;
    AimAttackableTime = 0.f;
    isCancelShow = false;
    AimUnableAttackableToAimAttackable = false;
}

namespace {

// Null without a fight or when its camp is no Camp; callers then skip the cannon's part.
Camp* PlayerCamp(IBattleBody* fight) {
    return fight ? dynamic_cast<Camp*>(fight->Units().Camp()) : nullptr;
}

} // namespace

glm::vec3 CannonAim::PointerPoint() { return InputSystem::sPointerPosition(); }

bool CannonAim::TryBeginAim() {
    if (!PlayerCamp(host_.Fight())) return false;
    engine::RaycastHit hit;
    if (!ControllerWorld::Cast(host_.PointerRay(), hit, AmiLayer)) return false;
    BeginAim(PointerPoint());
    return true;
}

void CannonAim::BeginAim(const glm::vec3& pos) {
    IsAiming = true;
    AimTime = 0.f;
    AimAttackableTime = 0.f;
    AimUnableAttackableToAimAttackable = false;
    Aim(pos);
}

void CannonAim::Aim(const glm::vec3& pos) {
    if (!aimGuideRaised_) {
        aimGuideRaised_ = true;
        // Raised once per object: a stored value below 0 becomes 1, 0 or 1 becomes 2, and higher
        // values stay.
        const std::int32_t guide = DataBase::GetInt("AimGuideInt", 0);
        if (guide < 0) DataBase::SetInt("AimGuideInt", 1);
        else if (guide <= 1) DataBase::SetInt("AimGuideInt", 2);
    }
    // Every aim arms the shot again, so sliding off "Cancel" restores it.
    if (IsAiming) isAttackable = true;
    aimPos = pos;
    Camp* camp = PlayerCamp(host_.Fight());
    if (isCancelShow) {
        IBattleBody* fight = host_.Fight();
        if (Services::Get<IControllerHud>().FirstUiHitName(InputSystem::sPointerPosition()) == "Cancel" && fight &&
            fight->Life().State() == BattleManagerMode::Playing) {
            if (camp) camp->HideLine();
            isAttackable = false;
            return;
        }
    }
    aimRay = host_.PointerRay();
    // On a miss the last goal stays. The ray comes from the host's pointer; pos is only
    // remembered.
    if (ControllerWorld::Cast(aimRay, aimHit, AmiLayer)) {
        aimGoal = aimHit.point;
        if (camp) camp->Aim(aimGoal);
    }
}

void CannonAim::AimUpdate(float deltaTime) {
    if (!IsAiming) return;
    AimTime += deltaTime;
    // Tested before this frame's time is added: with ready steps of 0.1 the sum reaches 0.3 on the
    // third call and the fourth turns the cancel zone on.
    if (AimAttackableTime > AimSignShowLimit) isCancelShow = true;
    Camp* camp = PlayerCamp(host_.Fight());
    if (camp && camp->CDCheck()) {
        AimAttackableTime += deltaTime;
        // Aims once more when the cooldown first allows a shot, even if the pointer rests.
        if (!AimUnableAttackableToAimAttackable) {
            AimUnableAttackableToAimAttackable = true;
            Aim(aimPos);
        }
    }
}

void CannonAim::EndAim() {
    Camp* camp = PlayerCamp(host_.Fight());
    if (camp) {
        // The cooldown is asked again at release, since being armed does not mean being ready.
        bool fires = isAttackable && camp->CDCheck();
        if (fires && fireOnlyOnTheField_) {
            engine::RaycastHit hit;
            // A lift over the UI is no up of the field's.
            fires = InputSystem::sIsPointerUp() && ControllerWorld::Cast(host_.PointerRay(), hit, AmiLayer);
        }
        if (fires) camp->Attack();
        else camp->HideLine();
    }
    IsAiming = false;
    isAttackable = false;
    AimTime = 0.f;
    AimAttackableTime = 0.f;
    isCancelShow = false;
    AimUnableAttackableToAimAttackable = false;
    isAimMoved = false;
}

} // namespace KV
