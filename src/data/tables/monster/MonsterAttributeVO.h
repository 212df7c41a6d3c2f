#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/monster/MonsterAttributeObj.h"

namespace KV {

// A set of monster strengths ("/MonsterAttribute.json"), keyed by
// MonsterAttributeID.
struct MonsterAttributeVO : AConfigStruct {
    std::int32_t MonsterAttributeID = 0;
    std::int32_t MonsterShowLevel = 0;
    std::vector<MonsterAttributeObj> MonsterAttribute;
};

void ReadConfig(const nlohmann::json& j, MonsterAttributeVO& vo);

} // namespace KV
