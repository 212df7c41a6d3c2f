/*
 * Tells from a record whether a bullet travels, and bounds its time in the air.
 */
#include "battle/combat/bullets/BulletFlight.h"

#include "battle/combat/bullets/BulletShapeType.h"
#include "battle/combat/bullets/BulletType.h"

namespace KV {

bool BulletFlight::Flies(const BulletVO& vo) {
    switch (static_cast<BulletType>(vo.Type)) {
        case BulletType::TargetEnemy:
        case BulletType::TargetPos:
        case BulletType::Direction: return true;
        case BulletType::Trigger: return static_cast<BulletShapeType>(vo.AppearanceType) == BulletShapeType::Ball;
        default: return false;
    }
}

float BulletFlight::Limit(float reach, std::int32_t speed) {
    // Tested first, so the division below never sees zero. Reach 20 at speed 10 gives 5 seconds;
    // reach 0 counts as 40 and gives 9.
    if (speed <= 0) return NoSpeedLimit;
    if (reach <= 0.f) reach = FieldReach;
    return 2.f * reach / static_cast<float>(speed) + 1.f;
}

} // namespace KV
