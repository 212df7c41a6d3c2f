/*
 * Loads the treasure bonus records on demand and drops them again: Load fills the optional table,
 * Get reads it and Release empties it.
 */
#include "data/tables/stage/StageBonusRewardVODictionary.h"

#include <utility>

namespace KV {

void StageBonusRewardVODictionary::Load(std::function<void()> action) {
    LoadFile<StageBonusRewardVO>("/StageBonusReward.json", [this, action = std::move(action)](const auto&) {
        // emplace discards a table held from an earlier load, so don't keep pointers from Get
        // across a Load or Release.
        map.emplace(ConfigLoader<StageBonusRewardVO>::data().Data);
        SetIsLoad(true);
        if (action) action();
    });
}

const StageBonusRewardVO* StageBonusRewardVODictionary::Get(std::int32_t id) const {
    if (!IsLoad() || !map) return nullptr;
    return map->Find(id);
}

void StageBonusRewardVODictionary::Release() {
    map.reset();
    SetIsLoad(false);
}

} // namespace KV
