#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/hub/ASingleton.h"

namespace KV {

class AUnit;
struct EquipObj;

// What the hero screens ask of pages that are not part of them: the equipment bag and
// the weapon popup of the unit screens, and the hero unlock announcement of the reward
// screens above. Their libraries fill these in when they register; while a link is
// empty the hero screens say so once in the log and go on.
class HeroScreenLinks : public TSingleton<HeroScreenLinks> {
public:
    using Item = std::shared_ptr<EquipObj>;

    // The weapon popup on the hero's worn item, ready to replace it; `replaced` runs
    // after a replacement.
    std::function<void(std::int32_t heroId, const Item& item, std::function<void()> replaced)> ShowWeapon;
    // The equipment bag on the hero's equip point. `refresh` runs after an item was put
    // on, or on every close of the bag when `refreshOnClose`.
    std::function<void(AUnit* hero, std::int32_t point, std::function<void()> refresh, bool refreshOnClose)> OpenBag;
    // The unlock announcement of the listed heroes.
    std::function<void(const std::vector<std::int32_t>& unitIds)> ShowUnlockHero;

    // One info line per missing page for the life of the process.
    static void SkipOnce(const std::string& what);

private:
    std::set<std::string> said_;
};

} // namespace KV
