#include <algorithm>

#include <glm/geometric.hpp>

#include "battle/combat/bullets/ABullet.h"
#include "battle/combat/bullets/BulletFactory.h"
#include "battle/units/creatures/ACreature.h"
#include "contracts/UnitInterActiveObject.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

bool ACreature::CDCheck() { return CD() <= 0.f; }

bool ACreature::TargetCompare() {
    ICombatUnit* target = Target();
    return target && HasAttributes() && CompareType(target->CurAttr().Type(), VO().TargetSequence);
}

float ACreature::AnimationClipLength(const std::string& clip) const {
    auto it = AnimClipTimes().find(clip);
    return it == AnimClipTimes().end() ? 0.f : it->second;
}

void ACreature::Attack() {
    AUnit* target = TargetUnit();
    if (!target || !target->IsAlive()) return;
    SetAttackLock();
    CD(CurAttr().AtkCD());
    shootIdx = 1;
    // At least one shot: a record or modifier of no shots would otherwise divide by zero.
    attackCount = std::max(1, CurAttr().AtkCount());
    const float interval = CurAttr().AttackInterval();
    fitInterval = interval;
    const float clip = AnimationClipLength("attack");
    float s = 1.f;
    if (clip > 0.f) {
        if (clip > CD()) s = std::max(interval, CD()) / clip;
        if (attackCount >= 2 && s * clip > interval) s = std::max(interval, s * clip / attackCount) / clip;
    }
    fitInterval = s * interval;
    delayBulletBounceTime = std::max(fitInterval, attackBulletBornTime * s / static_cast<float>(attackCount));
    attackAnimaSpeed = s > 0.f ? 1.f / s : 1.f;
    ProceedAttackProcess();
}

void ACreature::ProceedAttackProcess() {
    if (!IsAlive() || shootIdx == -1) return;
    if (shootIdx <= attackCount && Target()) {
        TurnToTarget();
        return;
    }
    EndAttack();
    shootIdx = -1;
}

void ACreature::TurnToTarget() {
    turnTime = std::max(0.f, fitInterval - delayBulletBounceTime);
    aimID = Target() ? Target()->UniqueID() : 0;
    attackTurnHandle.Cancel();
    qo_Timer::In(turnTime, qo_Timer::Callback([this] { AttackMovement(); }, "ACreature.AttackMovement"),
                 &attackTurnHandle);
}

void ACreature::AttackMovement() {
    AUnit* target = TargetUnit();
    if (!target) {
        EndAttack();
        shootIdx = -1;
        return;
    }
    if (aimID != target->UniqueID()) {
        ProceedAttackProcess();
        return;
    }
    PlayAnim(AnimationType::attack, attackAnimaSpeed);
    attackAnimationHandle.Cancel();
    if (!target->IsAlive()) return;
    const glm::vec3 at = target->HitPoint() ? target->HitPoint()->position() : target->PivotPosition();
    qo_Timer::In(delayBulletBounceTime, qo_Timer::Callback([this, at] { Fire(at); }, "ACreature.Fire"),
                 &attackAnimationHandle);
}

void ACreature::Fire(const glm::vec3& tarPos) {
    if (!IsAlive()) return;
    const std::int32_t launchPoint = bulletVO ? bulletVO->LaunchPoint : 0;
    engine::Transform* launch = launchPoint >= 0 && launchPoint <= 2 ? FireTF(launchPoint) : nullptr;
    const glm::vec3 from = launch ? launch->position() : glm::vec3(0.f);
    glm::vec3 dir;
    if (aimID == UniqueID()) {
        dir = TF() ? TF()->forward() : glm::vec3(0.f, 0.f, 1.f);
        dir.y = 0.f;
    } else {
        dir = tarPos - from;
    }
    if (glm::length(dir) > 0.f) dir = glm::normalize(dir);

    std::unique_ptr<UnitInterActiveObject> hit = UnitInterActiveObject::Get();
    hit->HP = CurAttr().HP();
    hit->Atk = CurAttr().Atk();
    hit->AttackerUniqueId = UniqueID();
    hit->TargetUniqueId = Target() ? Target()->UniqueID() : 0;
    hit->AttackCorrect = CurAttr().AttackCorrect();
    hit->AttackCorrect2 = CurAttr().AttackCorrect2();
    hit->IsHeroSkill = false;
    hit->ExecuteStartPos = PivotPosition();
    hit->ExecuteTargetPos = tarPos;
    hit->ExecuteDir = dir;
    if (shootIdx == 1) hit->AddSkills.insert(hit->AddSkills.end(), AddSkill_.begin(), AddSkill_.end());
    if (bulletVO)
        if (ABullet* bullet = BulletFactory::BuildBullet(*bulletVO, std::move(hit))) bullet->Shoot(shootIdx);
    ++shootIdx;
    ProceedAttackProcess();
}

void ACreature::EndAttack() { ReleaseAttackLock(); }

} // namespace KV
