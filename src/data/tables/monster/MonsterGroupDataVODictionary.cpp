/*
 * Holds the monster lists between Load and Release, and answers id lookups only in that span.
 */
#include "data/tables/monster/MonsterGroupDataVODictionary.h"

#include <utility>

namespace KV {

void MonsterGroupDataVODictionary::Load(std::function<void()> action) {
    LoadFile<MonsterGroupDataVO>("/MonsterGroupData.json", [this, action = std::move(action)](const auto&) {
        map.emplace(ConfigLoader<MonsterGroupDataVO>::data().Data);
        SetIsLoad(true);
        if (action) action();
    });
}

const MonsterGroupDataVO* MonsterGroupDataVODictionary::Get(std::int32_t id) const {
    if (!IsLoad() || !map) return nullptr;
    return map->Find(id);
}

void MonsterGroupDataVODictionary::Release() {
    // Destroys the records, so pointers handed out by Get must not be used after this.
    map.reset();
    SetIsLoad(false);
}

} // namespace KV
