#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// One effect of a magic at a level, read by the magic object by the magic's type.
struct FunctionObj {
    std::int32_t Camp = 0;
    std::int32_t BuffID = 0;
    std::int32_t Num = 0;
    std::int32_t UnitID = 0;
    std::int32_t Bullet = 0;
    std::int32_t MagicTag = 0;
    std::int32_t SummonAttributeID = 0;
    std::int32_t Value = 0;
    std::int32_t EditID = 0;
};

void ReadConfig(const nlohmann::json& j, FunctionObj& vo);

} // namespace KV
