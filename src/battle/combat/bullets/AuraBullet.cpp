/*
 * Applies the skills at once, then runs the shared shooting part and ends the bullet.
 */
#include "battle/combat/bullets/BulletKinds.h"

namespace KV {

void AuraBullet::Shoot(std::int32_t subShoot) {
    GenerateSkills();
    arrival = true;
    ABullet::Shoot(subShoot);
    Destroy();
}

} // namespace KV
