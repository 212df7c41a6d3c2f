/*
 * Connects the bullet kinds to the entity events: one system per kind forwards Update to OnUpdate,
 * and one on the common base forwards Dormancy to OnDormancy.
 */
#pragma once
#include "battle/combat/bullets/BulletKinds.h"
#include "core/ecs/ASystem.h"

namespace KV {

// The per-frame flight of one bullet kind.
template <typename Kind>
class BulletUpdateSystem : public ASystem<Kind> {
public:
    BulletUpdateSystem() : ASystem<Kind>(CEvent::Update) {}
    void Run(Kind& bullet, const typename ASystem<Kind>::Action&) override { bullet.OnUpdate(); }
};

// Some system names differ from the kind they drive: this one moves TargetEnemyBullet, and
// CampBulletUpdateSystem below moves DirectionBullet.
struct CurveBulletUpdateSystem : BulletUpdateSystem<TargetEnemyBullet> {};
struct TargetPosBulletUpdateSystem : BulletUpdateSystem<TargetPosBullet> {};
struct CampBulletUpdateSystem : BulletUpdateSystem<DirectionBullet> {};
struct MortarBulletUpdateSystem : BulletUpdateSystem<SelfBullet> {};
struct TriggerBulletUpdateSystem : BulletUpdateSystem<TriggerBullet> {};
struct AuraBulletUpdateSystem : BulletUpdateSystem<AuraBullet> {};

class CampABulletDormancySystem : public ASystem<ABullet> {
public:
    CampABulletDormancySystem() : ASystem(CEvent::Dormancy) {}
    void Run(ABullet& bullet, const Action&) override { bullet.OnDormancy(); }
};

} // namespace KV
