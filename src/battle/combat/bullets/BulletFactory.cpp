/*
 * Creates bullets through the shared hub and keeps a map from unique id to bullet, so that delayed
 * work can ask whether a bullet is still in use. BuildBullet adds the entry once the bullet is set
 * up, and Recycle removes it before the hub takes the bullet back.
 */
#include "battle/combat/bullets/BulletFactory.h"

#include "battle/combat/bullets/BulletKinds.h"
#include "core/ecs/Hub.h"

namespace KV {

namespace {
// `attach` is taken by reference, so ownership moves only when a kind is really built. The fight
// is set before Init, which can therefore already look up the shooter in it.
template <typename Kind>
ABullet* Build(IBattleBody* fight, const BulletVO& vo, std::unique_ptr<UnitInterActiveObject>& attach) {
    return &Singleton<Hub<ABullet>>::Dock().Create<Kind>([&](Kind& bullet) {
        bullet.Fight(fight);
        bullet.Init(vo, std::move(attach));
    });
}
} // namespace

ABullet* BulletFactory::BuildBullet(IBattleBody* fight, const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> _attach) {
    ABullet* bullet = nullptr;
    switch (static_cast<BulletType>(vo.Type)) {
        case BulletType::Melee: bullet = Build<MeleeBullet>(fight, vo, _attach); break;
        case BulletType::TargetEnemy: bullet = Build<TargetEnemyBullet>(fight, vo, _attach); break;
        case BulletType::TargetPos: bullet = Build<TargetPosBullet>(fight, vo, _attach); break;
        case BulletType::Direction: bullet = Build<DirectionBullet>(fight, vo, _attach); break;
        case BulletType::Self: bullet = Build<SelfBullet>(fight, vo, _attach); break;
        case BulletType::Trigger: bullet = Build<TriggerBullet>(fight, vo, _attach); break;
        case BulletType::Aura: bullet = Build<AuraBullet>(fight, vo, _attach); break;
    }
    if (!bullet) {
        engine::log::Error("No bullet of type {}", vo.Type);
        // No Build ran on this path, so the hit record is still owned here and is handed to its
        // pool.
        UnitInterActiveObject::In(std::move(_attach));
        return nullptr;
    }
    Singleton<Actives>::Dock().ActiveBullet[bullet->UniqueID()] = bullet;
    return bullet;
}

ABullet* BulletFactory::QueryActiveBullet(std::uint64_t UniqueID) {
    auto& map = Singleton<Actives>::Dock().ActiveBullet;
    auto it = map.find(UniqueID);
    return it == map.end() ? nullptr : it->second;
}

void BulletFactory::Recycle(ABullet* aBullet) {
    if (!aBullet) return;
    Singleton<Actives>::Dock().ActiveBullet.erase(aBullet->UniqueID());
    // typeid of the dereferenced pointer names the actual kind, not ABullet, and so matches the
    // type given to Create.
    Singleton<Hub<ABullet>>::Dock().Recycle(aBullet->InstanceID(), typeid(*aBullet));
}

void BulletFactory::Release() {
    Singleton<Hub<ABullet>>::Dock().ReleaseAll();
    // Released bullets did not pass Recycle.
    Singleton<Actives>::Dock().ActiveBullet.clear();
    UnitInterActiveObject::ReleasePool();
}

std::size_t BulletFactory::ActiveCount() { return Singleton<Actives>::Dock().ActiveBullet.size(); }

} // namespace KV
