#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// A rectangular deploy area of the battle grid; a non-zero MapGroupID has its
// content replaced by a package of that group.
struct DeployAreaItem {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    std::int32_t Length = 0;
    std::int32_t MapGroupID = 0;
};

void ReadConfig(const nlohmann::json& j, DeployAreaItem& vo);

} // namespace KV
