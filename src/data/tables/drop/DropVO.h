#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"
#include "data/tables/drop/DropItem.h"

namespace KV {

// A drop record of "/Drop.json"; several records may share one DropID.
struct DropVO : AConfigStruct {
    std::int32_t DropID = 0;
    std::vector<std::int32_t> Unit;
    std::vector<std::int32_t> DetailID;
    std::vector<DropItem> Detail;
};

void ReadConfig(const nlohmann::json& j, DropVO& vo);

} // namespace KV
