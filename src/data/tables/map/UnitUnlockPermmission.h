#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// The unit ids a stage tree node unlocks.
struct UnitUnlockPermmission {
    std::vector<std::int32_t> UnitPermmision;
};

void ReadConfig(const nlohmann::json& j, UnitUnlockPermmission& vo);

} // namespace KV
