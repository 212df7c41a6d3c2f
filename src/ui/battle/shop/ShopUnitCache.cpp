/*
 * Turns the bench text of the current save object into a list of places and back, so that units
 * can be added in memory. Reload fills the list, a push takes its first empty place, and Save
 * replaces the stored text with the whole list. A push therefore reaches the save object only
 * through a later Save.
 */
#include "ui/battle/shop/ShopUnitCache.h"

#include <algorithm>
#include <memory>

#include "battle/core/controller/BenchText.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace KV {

std::vector<ShopUnitCache::Place> ShopUnitCache::Read(std::string_view text) {
    std::vector<Place> places;
    for (const BenchText::Entry& entry : BenchText::ReadBench(text)) {
        if (entry) places.emplace_back(Entry{entry->Key, entry->Value});
        else places.emplace_back();
    }
    return places;
}

std::string ShopUnitCache::Write(const std::vector<Place>& places) {
    std::vector<BenchText::Entry> entries;
    entries.reserve(places.size());
    for (const Place& place : places)
        entries.push_back(place ? std::make_shared<BenchText::Entry::element_type>(place->Key, place->Value) : nullptr);
    return BenchText::WriteBench(entries, entries.size());
}

void ShopUnitCache::Reload() {
    places_ = Read(Model::SaveObject().TroopDeployControllerCache);
    loaded_ = true;
}

void ShopUnitCache::Save() const {
    // Without this check a cleared cache would overwrite the stored bench with one that has no
    // places.
    if (loaded_) Model::SaveObject().TroopDeployControllerCache = Write(places_);
}

void ShopUnitCache::Clear() {
    places_.clear();
    loaded_ = false;
}

bool ShopUnitCache::HasFreePlace() const {
    return std::any_of(places_.begin(), places_.end(), [](const Place& p) { return !p; });
}

bool ShopUnitCache::PushTroop(std::int32_t unitId) {
    // A troop's save text starts with its star level; a building's holds its components,
    // of which a new one has none.
    const UnitVO& vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    const bool building = vo.isTowerUnitVO() || vo.FunctionType == UnitVO::FunctionWall;
    return PushKey(unitId, building ? "" : "0");
}

bool ShopUnitCache::PushComponent(std::int32_t componentId) { return PushKey(-componentId, "0"); }

bool ShopUnitCache::PushKey(std::int32_t key, const char* save) {
    // Places are filled but not appended, so the bench keeps the number of slots it was loaded
    // with; a list without places gives false.
    auto free = std::find_if(places_.begin(), places_.end(), [](const Place& p) { return !p; });
    if (free == places_.end()) return false;
    *free = Entry{key, save};
    return true;
}

} // namespace KV
