/*
 * Turns successive snapshots of what the game holds into running counts of gains. Observe has Take
 * build a fresh snapshot, compares it with last_ and keeps it as the next baseline, so changes
 * that cancel out between two calls go unseen. Line prints the totals gathered so far.
 */
#include "app/autoplay/SpendTally.h"

#include <fmt/format.h>

#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Farming.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

SpendTally::Holdings SpendTally::Take() {
    Holdings now;
    // The services are asked only once the game has made them: the tally never starts one.
    if (!SingletonHub::HasInstance()) return now;
    SingletonHub& hub = SingletonHub::Instance();
    if (const Farming* farm = hub.Find<Farming>()) {
        now.farm = true;
        now.harvestTime = farm->FarmHarvestTimePoint;
    }
    if (const EquipSystem* equipment = hub.Find<EquipSystem>(); equipment && equipment->IsActive()) {
        now.equipment = true;
        // An item that isn't equipped is stored with 0 heroes, whatever its ToHero list holds.
        for (const EquipSystem::Item& item : equipment->AllWeapons())
            now.items[item->InstanceID] = {item->Level, item->isEquipped() ? static_cast<int>(item->ToHero.size()) : 0};
    }
    if (const LevelSystem* levels = hub.Find<LevelSystem>(); levels && levels->IsActive()) {
        now.levels = true;
        for (const auto& [key, entry] : levels->Entries())
            if (key.second == LevelStruct::EvolutionLevel) now.evolutions += entry.Level;
    }
    const auto& pages = WQUIPage::allPages();
    auto shop = pages.find("UIShop");
    // Outside the shop stars stays 0, which is no real balance; that is why Observe compares stars
    // only when both snapshots were taken in the shop.
    now.inShop = shop != pages.end() && shop->second && shop->second->isActivated;
    const IBattleModel* battle = Model::Battle();
    if (now.inShop && battle)
        now.stars = RecordCentre::CheckRecord(RecordType::BattleStar, static_cast<std::int32_t>(battle->BattleType()));
    return now;
}

void SpendTally::Observe() {
    const Holdings now = Take();
    // A harvest restarts the farm at the time it was made.
    if (now.farm && last_.farm && now.harvestTime > last_.harvestTime && last_.harvestTime != 0) ++harvests;
    // An item seen at level 3 on 1 hero and next at level 5 on 2 adds 2 levels and 1 worn. Drops
    // add nothing, nor does swapping one hero for another.
    if (now.equipment && last_.equipment)
        for (const auto& [id, held] : now.items) {
            auto before = last_.items.find(id);
            if (before == last_.items.end()) continue;
            if (held.first > before->second.first) itemLevels += held.first - before->second.first;
            if (held.second > before->second.second) itemsWorn += held.second - before->second.second;
        }
    if (now.levels && last_.levels && now.evolutions > last_.evolutions) evolutions += now.evolutions - last_.evolutions;
    // A fall counts once whatever its size: 9 stars down to 4 is one purchase.
    if (now.inShop && last_.inShop && now.stars < last_.stars) ++purchases;
    // Stored even when a service was absent: its flag is then false, so its next reading only sets
    // a baseline.
    last_ = now;
}

std::string SpendTally::Line() const {
    return fmt::format("{} harvest{}, {} item{} worn, {} item level{}, {} evolution{}, {} purchase{}", harvests,
                       harvests == 1 ? "" : "s", itemsWorn, itemsWorn == 1 ? "" : "s", itemLevels,
                       itemLevels == 1 ? "" : "s", evolutions, evolutions == 1 ? "" : "s", purchases,
                       purchases == 1 ? "" : "s");
}

} // namespace KV
