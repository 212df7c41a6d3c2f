/*
 * Delays a blow by the record's HitTime, then generates its skills and destroys the bullet.
 */
#include "battle/combat/bullets/BulletKinds.h"

namespace KV {

void MeleeBullet::Init(const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> attach) {
    ABullet::Init(vo, std::move(attach));
    EffectDelay = vo.HitTime;
}

void MeleeBullet::Shoot(std::int32_t subShoot) {
    qo_Timer::In(EffectDelay, [this] { Effective(); }, &shootHandle);
    ABullet::Shoot(subShoot);
}

void MeleeBullet::Effective() {
    GenerateSkills();
    arrival = true;
    Destroy();
}

void MeleeBullet::OnDormancy() {
    // The timer captures this bullet; left running, it would strike during the bullet's next use.
    if (shootHandle.Active()) shootHandle.Cancel();
    ABullet::OnDormancy();
}

} // namespace KV
