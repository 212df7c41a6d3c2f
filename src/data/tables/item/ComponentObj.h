#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace KV {

// One effect of a component: 1 an attribute change, 11 an added skill, 12 a buff,
// 90 a changed bullet.
struct ComponentObj {
    std::int32_t ID = 0;
    std::int32_t AttributeID = 0;
    std::int32_t SummonAttributeID = 0;
    std::int32_t SkillID = 0;
    float Value = 0.f;
    std::int32_t BuffID = 0;
    std::int32_t EditID = 0;
    std::int32_t MagicID = 0;
    std::int32_t MagicLevel = 0;
};

void ReadConfig(const nlohmann::json& j, ComponentObj& vo);

} // namespace KV
