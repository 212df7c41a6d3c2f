/*
 * Chases a living target and generates its skills on contact. If the target dies or is gone, the
 * bullet flies on to a remembered place and ends there without skills. Shoot places it and sets
 * start, which OnUpdate waits for.
 */
#include "battle/combat/bullets/BulletKinds.h"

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
    if (EndIfOutlived()) return;
    ICombatUnit* aim = target_;
    if (aim && aim->IsAlive()) {
        // A Ball remembers where its target stood, to fly on there should it die.
        if (shapeType == KV::BulletShapeType::Ball && movetf.get()) deadDest = PivotPosition(aim);
        if (!CloseOnTarget(aim, dt)) return;
        GenerateSkills();
    } else {
        // A Ball that has followed its target already holds the last place seen; other shapes fall
        // back to targetPos. Without a transform the bullet ends at once.
        if (deadDest == NotSet) deadDest = targetPos;
        if (engine::Transform* t = tf.get()) {
            t->SetPosition(MoveTowards(t->position(), deadDest, static_cast<float>(speed) * dt));
            if (!Reached(t->position(), deadDest)) return;
        }
    }
    arrival = true;
    Destroy();
}

void TargetEnemyBullet::Destroy() {
    // Cleared for the next use, or a pooled bullet would head for the previous target's place of
    // death.
    deadDest = NotSet;
    ABullet::Destroy();
}

} // namespace KV
