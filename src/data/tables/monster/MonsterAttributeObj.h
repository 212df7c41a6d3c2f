#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// The hit points and attack given to monsters of one unit id.
struct MonsterAttributeObj {
    std::int32_t UnitID = 0;
    std::int32_t Hp = 0;
    std::int32_t Attack = 0;
    float CD = 0.f;
};

void ReadConfig(const nlohmann::json& j, MonsterAttributeObj& vo);

} // namespace KV
