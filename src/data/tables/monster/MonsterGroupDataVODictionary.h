#pragma once
#include <cstdint>
#include <functional>
#include <optional>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/monster/MonsterGroupDataVO.h"

namespace KV {

// The monster lists of the compositions ("/MonsterGroupData.json"), loaded when a
// battle starts its deployment and released once the waves are built.
class MonsterGroupDataVODictionary : public TConfigTable<MonsterGroupDataVODictionary> {
public:
    // Starts the load; when the records are in, the table is loaded and `action`
    // runs (so Get already answers inside it).
    void Load(std::function<void()> action);
    // The record, or none while not loaded or when missing.
    const MonsterGroupDataVO* Get(std::int32_t id) const;
    // Drops the records; the table is unloaded again.
    void Release();

    std::optional<FileOrderMap<MonsterGroupDataVO>> map;
};

} // namespace KV
