/*
 * Runs an attack as a chain of timed shots. Starting it fits the timing to the clip and asks the
 * owner to proceed; each shot then waits, plays the animation, and fires after a further delay.
 * Firing advances the shot index and asks the owner to proceed again, until the shots are used up
 * or the target is gone. The index counts from 1 during an attack, and -1 marks it as ended.
 */
#include "battle/units/creatures/parts/CreatureAttack.h"

#include <algorithm>
#include <memory>
#include <utility>

#include <glm/geometric.hpp>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/UnitInterActiveObject.h"
#include "engine/scene/Transform.h"

namespace KV {

void CreatureAttack::Reset(float bulletBornTime) {
    attackBulletBornTime = bulletBornTime;
    shootIdx = 1;
    AddSkill_.clear();
}

void CreatureAttack::Stop() {
    // Both timers capture `this` and act on the owner, so a stop must cancel them or a late shot
    // could still follow.
    attackTurnHandle.Cancel();
    attackAnimationHandle.Cancel();
    shootIdx = 1;
    AddSkill_.clear();
}

void CreatureAttack::Start(float clip) {
    AUnit* target = owner_.TargetUnit();
    if (!target || !target->IsAlive()) return;
    owner_.SetAttackLock();
    // Set before the timing below, which reads the cooldown back from the owner.
    owner_.CD(owner_.CurAttr().AtkCD());
    shootIdx = 1;
    // At least one shot: a record or modifier of no shots would otherwise divide by zero.
    attackCount = std::max(1, owner_.CurAttr().AtkCount());
    const float interval = owner_.CurAttr().AttackInterval();
    fitInterval = interval;
    float s = 1.f;
    if (clip > 0.f) {
        if (clip > owner_.CD()) s = std::max(interval, owner_.CD()) / clip;
        // Several shots have to share the clip. With clip 2, cooldown 1, interval 0.4 and two
        // shots, s is first 1 / 2 = 0.5, then max(0.4, 1 / 2) / 2 = 0.25, so the animation plays
        // at speed 4.
        if (attackCount >= 2 && s * clip > interval) s = std::max(interval, s * clip / attackCount) / clip;
    }
    fitInterval = s * interval;
    delayBulletBounceTime = std::max(fitInterval, attackBulletBornTime * s / static_cast<float>(attackCount));
    attackAnimaSpeed = s > 0.f ? 1.f / s : 1.f;
    owner_.ProceedAttackProcess();
}

void CreatureAttack::Proceed() {
    // An ended attack stays ended until Start, Stop or Reset puts the index back to 1.
    if (!owner_.IsAlive() || shootIdx == -1) return;
    if (shootIdx <= attackCount && owner_.Target()) {
        TurnToTarget();
        return;
    }
    owner_.EndAttack();
    shootIdx = -1;
}

void CreatureAttack::TurnToTarget() {
    turnTime = std::max(0.f, fitInterval - delayBulletBounceTime);
    // Remembered so that Movement can tell whether the owner changed targets during the wait.
    aimID = owner_.Target() ? owner_.Target()->UniqueID() : 0;
    attackTurnHandle.Cancel();
    qo_Timer::In(turnTime, qo_Timer::Callback([this] { Movement(); }, "ACreature.AttackMovement"), &attackTurnHandle);
}

void CreatureAttack::Movement() {
    AUnit* target = owner_.TargetUnit();
    if (!target) {
        owner_.EndAttack();
        shootIdx = -1;
        return;
    }
    // The shot index is unchanged here, so a change of target costs no shot.
    if (aimID != target->UniqueID()) {
        owner_.ProceedAttackProcess();
        return;
    }
    owner_.PlayAnim(ACreature::AnimationType::attack, attackAnimaSpeed);
    attackAnimationHandle.Cancel();
    if (!target->IsAlive()) return;
    const glm::vec3 at = target->HitPoint() ? target->HitPoint()->position() : target->PivotPosition();
    // The aim point is captured by value: the shot goes where the target was when the animation
    // began, and no target pointer is held through the delay.
    qo_Timer::In(delayBulletBounceTime, qo_Timer::Callback([this, at] { owner_.Fire(at); }, "ACreature.Fire"),
                 &attackAnimationHandle);
}

void CreatureAttack::Fire(const glm::vec3& tarPos) {
    if (!owner_.IsAlive()) return;
    const std::int32_t launchPoint = bulletVO ? bulletVO->LaunchPoint : 0;
    engine::Transform* launch = launchPoint >= 0 && launchPoint <= 2 ? owner_.FireTF(launchPoint) : nullptr;
    const glm::vec3 from = launch ? launch->position() : glm::vec3(0.f);
    glm::vec3 dir;
    // When the owner aims at itself, the line to the target gives no useful direction, so its
    // facing is used, flattened to the ground.
    if (aimID == owner_.UniqueID()) {
        dir = owner_.TF() ? owner_.TF()->forward() : glm::vec3(0.f, 0.f, 1.f);
        dir.y = 0.f;
    } else {
        dir = tarPos - from;
    }
    // Normalising a zero vector would divide by zero, so a target exactly at the launch point
    // leaves the direction at zero.
    if (glm::length(dir) > 0.f) dir = glm::normalize(dir);

    std::unique_ptr<UnitInterActiveObject> hit = UnitInterActiveObject::Get();
    hit->HP = owner_.CurAttr().HP();
    hit->Atk = owner_.CurAttr().Atk();
    hit->AttackerUniqueId = owner_.UniqueID();
    hit->TargetUniqueId = owner_.Target() ? owner_.Target()->UniqueID() : 0;
    hit->AttackCorrect = owner_.CurAttr().AttackCorrect();
    hit->AttackCorrect2 = owner_.CurAttr().AttackCorrect2();
    hit->IsHeroSkill = false;
    hit->ExecuteStartPos = owner_.PivotPosition();
    hit->ExecuteTargetPos = tarPos;
    hit->ExecuteDir = dir;
    // Added skills ride on the first shot only; later shots of the same attack go without them.
    if (shootIdx == 1) hit->AddSkills.insert(hit->AddSkills.end(), AddSkill_.begin(), AddSkill_.end());
    if (bulletVO)
        if (ABullet* bullet = BulletFactory::BuildBullet(owner_.Fight(), *bulletVO, std::move(hit))) bullet->Shoot(shootIdx);
    // Counted even when no bullet was built, or the attack would never get past attackCount.
    ++shootIdx;
    owner_.ProceedAttackProcess();
}

} // namespace KV
