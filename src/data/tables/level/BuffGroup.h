#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// A function granted at a level: 0 attribute id and value pairs, 1 buff ids,
// 2 mountable component ids, 3 ability-edit group ids.
struct BuffGroup {
    std::int32_t Type = 0;
    std::vector<std::int32_t> Values;
    std::int32_t Name = 0;
    std::int32_t Describe = 0;
    std::int32_t Extra = 0;
};

void ReadConfig(const nlohmann::json& j, BuffGroup& vo);

} // namespace KV
