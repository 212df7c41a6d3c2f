/*
 * Flies a bullet from its launch point to a target. While the target lives, the shape decides when
 * the hit counts and the skills are generated; once it is dead or gone, the bullet flies on to a
 * remembered point and ends there without skills.
 */
#include "battle/combat/BulletKinds.h"

namespace KV {

void TargetEnemyBullet::Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) {
    ABullet::Init(vo, std::move(attach));
    start = false;
}

void TargetEnemyBullet::Shoot(std::int32_t subShoot) {
    start = true;
    if (engine::Transform* t = tf.get()) t->SetPosition(LaunchPosition(Attacker(), LaunchPoint));
    ABullet::Shoot(subShoot);
}

void TargetEnemyBullet::OnUpdate() {
    const float dt = DeltaTime();
    lifeTime += dt;
    if (arrival || !start) return;
    ICombatUnit* aim = target_;
    if (aim && aim->IsAlive()) {
        if (shapeType == KV::BulletShapeType::FromToTarget) {
            // This shape does not move here; it hits once lifeTime has passed effectTime.
            if (lifeTime <= effectTime) return;
        } else if (shapeType == KV::BulletShapeType::Ball) {
            if (engine::Transform* m = movetf.get()) {
                const glm::vec3 hit = HitPosition(aim);
                m->SetPosition(MoveTowards(m->position(), hit, static_cast<float>(speed) * dt));
                // Refreshed on each step, so a target that dies in flight leaves its last pivot as
                // the destination.
                deadDest = PivotPosition(aim);
                if (!Reached(m->position(), hit)) return;
            }
        }
        GenerateSkills();
    } else {
        // No pivot was remembered, so the original target position serves instead.
        if (deadDest == NotSet) deadDest = targetPos;
        if (engine::Transform* t = tf.get()) {
            t->SetPosition(MoveTowards(t->position(), deadDest, static_cast<float>(speed) * dt));
            if (!Reached(t->position(), deadDest)) return;
        }
    }
    arrival = true;
    Destory();
}

void TargetEnemyBullet::Destory() {
    // Forgotten here so that a later flight does not head for this one's destination.
    deadDest = NotSet;
    ABullet::Destory();
}

} // namespace KV
