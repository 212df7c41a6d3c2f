#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// One monster of a monster list: its wave, unit, birth point, spawn waits and weight.
struct MonsterObj {
    std::int32_t Group = 0;
    std::int32_t UnitID = 0;
    std::int32_t Point = 0;
    std::vector<float> WaitTime;
    std::int32_t Probability = 0;
};

void ReadConfig(const nlohmann::json& j, MonsterObj& vo);

} // namespace KV
