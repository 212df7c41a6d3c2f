#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// The unit ids a stage tree node unlocks.
struct UnitUnlockPermission {
    std::vector<std::int32_t> UnitPermission;
};

void ReadConfig(const nlohmann::json& j, UnitUnlockPermission& vo);

} // namespace KV
