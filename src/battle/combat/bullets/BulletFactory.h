#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "battle/combat/bullets/ABullet.h"
#include "core/hub/ASingleton.h"

namespace KV {

// Builds bullets of the kind a record names in the bullet hub, keeps the bullets in
// use by unique id and hands bullets back.
class BulletFactory {
public:
    // A bullet of that fight (none: a page's bullet), or none, with a log line, for a
    // type the factory does not build. The caller shoots the bullet it gets.
    static ABullet* BuildBullet(IBattleBody* fight, const BulletVO& vo, std::unique_ptr<UnitInterActiveObject> _attach);
    static ABullet* QueryActiveBullet(std::uint64_t UniqueID);
    static void Recycle(ABullet* aBullet);
    // Hands back every bullet, releases the bullet pools and drops the parked hit records.
    static void Release();
    static std::size_t ActiveCount();

private:
    // The bullets in use, by unique id; a service, so it goes with the other services.
    struct Actives : TSingleton<Actives> {
        std::unordered_map<std::uint64_t, ABullet*> ActiveBullet;
    };
};

} // namespace KV
