/*
 * Fires at once when the bullet has no transform, and otherwise flies to its target like a homing
 * shot. A target lost on the way ends the flight without skills.
 */
#include "battle/combat/bullets/BulletKinds.h"

namespace KV {

void TriggerBullet::Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) {
    ABullet::Init(vo, std::move(attach));
    // Decided after the base Init, which receives the attached object.
    isInstant = tf.get() == nullptr;
}

void TriggerBullet::Shoot(std::int32_t subShoot) {
    if (isInstant) {
        GenerateSkills();
        arrival = true;
        // The instant path still runs the base Shoot, and Destroy comes last.
        ABullet::Shoot(subShoot);
        Destroy();
        return;
    }
    if (engine::Transform* t = tf.get()) t->SetPosition(LaunchPosition(Attacker(), LaunchPoint));
    start = true;
    ABullet::Shoot(subShoot);
}

void TriggerBullet::OnUpdate() {
    const float dt = DeltaTime();
    lifeTime += dt;
    if (arrival || !start) return;
    if (EndIfOutlived()) return;
    ICombatUnit* aim = target_;
    if (aim && aim->IsAlive()) {
        if (!CloseOnTarget(aim, dt)) return;
        GenerateSkills();
    }
    arrival = true;
    Destroy();
}

} // namespace KV
