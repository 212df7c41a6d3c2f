/*
 * Applies its skills to the shooter itself and finishes within Shoot, without any flight.
 */
#include "battle/combat/bullets/BulletKinds.h"

namespace KV {

void SelfBullet::Shoot(std::int32_t subShoot) {
    ICombatUnit* shooter = Attacker();
    SetTarget(shooter);
    targetPos = PivotPosition(shooter);
    GenerateSkills();
    ABullet::Shoot(subShoot);
    arrival = true;
    Destroy();
}

} // namespace KV
