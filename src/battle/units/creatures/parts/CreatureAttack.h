#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "data/tables/combat/BulletVO.h"

namespace KV {

class ACreature;

// A creature's timed attack: an attack of AtkCount shots, each one a turn towards the
// aimed target, the attack animation and, a bullet delay later, the shot of the
// creature's bullet record; the first shot carries the skills the mounted components
// add. The timings fit the attack clip into the cooldown and the shots into the attack
// interval. Runs on the battle timer (qo_Timer). Owned by the creature. Main thread only.
class CreatureAttack {
public:
    explicit CreatureAttack(ACreature& owner) : owner_(owner) {}

    // A fresh cycle at the creature's set-up (bulletBornTime from its record).
    void Reset(float bulletBornTime);
    // Stops a running cycle (the timers go) and drops the added skills.
    void Stop();
    // Stops only a pending shot.
    void CancelShot() { attackAnimationHandle.Cancel(); }

    // Starts an attack on a live target, the attack clip `clip` seconds long (0: none).
    void Start(float clip);
    // The next shot, or the end of the attack after the last one.
    void Proceed();
    void TurnToTarget();
    void Movement();
    void Fire(const glm::vec3& tarPos);

    std::optional<BulletVO>& Bullet() { return bulletVO; }
    const std::optional<BulletVO>& Bullet() const { return bulletVO; }
    std::vector<std::int32_t>& AddSkill() { return AddSkill_; }
    std::int32_t ShootIdx() const { return shootIdx; }
    std::int32_t AttackCount() const { return attackCount; }
    float FitInterval() const { return fitInterval; }
    float BulletDelay() const { return delayBulletBounceTime; }
    float AttackAnimaSpeed() const { return attackAnimaSpeed; }

private:
    ACreature& owner_;
    std::optional<BulletVO> bulletVO;
    std::vector<std::int32_t> AddSkill_;
    std::int32_t shootIdx = 1;
    qo_Timer::Handle attackTurnHandle;
    qo_Timer::Handle attackAnimationHandle;
    float attackBulletBornTime = 0.1f;
    std::int32_t attackCount = 0;
    float turnTime = 0.f;
    std::uint64_t aimID = 0;
    float delayBulletBounceTime = 0.f;
    float fitInterval = 0.f;
    float attackAnimaSpeed = 1.f;
};

} // namespace KV
