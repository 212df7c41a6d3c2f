/*
 * Declares the record that ties a list of MonsterObj entries to an inherited ID, together with its
 * JSON reader.
 */
#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/monster/MonsterObj.h"

namespace KV {

// A monster list of "/MonsterGroupData.json".
struct MonsterGroupDataVO : AConfigStruct {
    std::vector<MonsterObj> Value;
};

void ReadConfig(const nlohmann::json& j, MonsterGroupDataVO& vo);

} // namespace KV
