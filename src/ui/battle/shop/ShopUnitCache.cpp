#include "ui/battle/shop/ShopUnitCache.h"

#include <algorithm>
#include <memory>

#include "battle/field/controller/BenchText.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"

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
    if (loaded_) Model::SaveObject().TroopDeployControllerCache = Write(places_);
}

void ShopUnitCache::Clear() {
    places_.clear();
    loaded_ = false;
}

bool ShopUnitCache::HasFreePlace() const {
    return std::any_of(places_.begin(), places_.end(), [](const Place& p) { return !p; });
}

bool ShopUnitCache::PushTroop(std::int32_t unitId) { return PushKey(unitId); }

bool ShopUnitCache::PushComponent(std::int32_t componentId) { return PushKey(-componentId); }

bool ShopUnitCache::PushKey(std::int32_t key) {
    auto free = std::find_if(places_.begin(), places_.end(), [](const Place& p) { return !p; });
    if (free == places_.end()) return false;
    *free = Entry{key, "0"};
    return true;
}

} // namespace KV
