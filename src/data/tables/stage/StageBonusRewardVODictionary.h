#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/stage/StageBonusRewardVO.h"

namespace KV {

// The bonus values of treasure units ("/StageBonusReward.json"), loaded for a
// battle and released after it.
class StageBonusRewardVODictionary : public TConfigTable<StageBonusRewardVODictionary> {
public:
    // Starts the load; when the records are in, the table is loaded and `action`
    // runs (so Get already answers inside it).
    void Load(std::function<void()> action);
    // The record, or none while not loaded or when missing.
    const StageBonusRewardVO* Get(std::int32_t id) const;
    // Drops the records; the table is unloaded again.
    void Release();

    std::optional<FileOrderMap<StageBonusRewardVO>> map;
};

} // namespace KV
