#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// The strength of one monster of a stage.
struct StageObj {
    std::int32_t UnitID = 0;
    std::int32_t Hp = 0;
    std::int32_t Attack = 0;
};

void ReadConfig(const nlohmann::json& j, StageObj& vo);

} // namespace KV
