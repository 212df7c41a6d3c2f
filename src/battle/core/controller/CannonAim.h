#pragma once
#include <glm/vec3.hpp>

#include <cstdint>

#include "engine/physics/Collision.h"
#include "engine/physics/Ray.h"

namespace KV {

class ControllerHost;

// The aiming routine of the cannon's gun in the fight: a press that picks nothing of
// the field and lands on the aim plane begins an aim (when the battle has a cannon);
// every move aims again at the pointer, the release fires when the cooldown allows,
// and a fight that stops under the finger ends the aim without a shot. Owned by the
// battle input controller. Main thread only.
class CannonAim {
public:
    explicit CannonAim(ControllerHost& host);

    bool TryBeginAim();
    // A finger aims the cannon now.
    bool Aiming() const { return IsAiming; }
    // The pointer's screen position.
    static glm::vec3 PointerPoint();
    void BeginAim(const glm::vec3& pos);
    void Aim(const glm::vec3& pos);
    void AimUpdate(float deltaTime);
    void EndAim();
    // The aim in the fight's first frame: none under way.
    void Reset();
    // The fight stopped under the finger: the aim ends without a shot.
    void Cancel() {
        isAttackable = false;
        EndAim();
    }
    // The pointer moved during the aim.
    void MarkMoved() { isAimMoved = true; }
    // With this rule a release fires only on the open field: over a UI object, or where
    // the pointer's ray misses the aim plane, the aim ends without a shot.
    void FireOnlyOnTheField(bool on) { fireOnlyOnTheField_ = on; }

private:
    ControllerHost& host_;
    bool IsAiming = false;
    bool isAttackable = false;
    glm::vec3 aimPos{0.f};
    glm::vec3 aimGoal{0.f};
    engine::Ray aimRay;
    engine::RaycastHit aimHit;
    std::uint32_t AmiLayer = 0;
    float AimAttackableTime = 0.f;
    float AimTime = 0.f;
    float AimSignShowLimit = 0.25f;
    bool isCancelShow = false;
    bool AimUnableAttackableToAimAttackable = false;
    bool isAimMoved = false;
    bool aimGuideRaised_ = false;
    bool fireOnlyOnTheField_ = false;
};

} // namespace KV
