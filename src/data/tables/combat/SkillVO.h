#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>


#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A skill record of "/Skill.json": what a bullet does to each unit it hits.
struct SkillVO : AConfigStruct {
    std::int32_t Type = 0;
    std::int32_t Tag = 0;
    std::int32_t TargetHeight = 0;
    std::int32_t Value = 0;
    std::int32_t Element = 0;
    float ElementValue = 0.f;
    std::vector<std::int32_t> Condition;

    // A copy that belongs to the caller.
    SkillVO Clone() const { return *this; }
};

void ReadConfig(const nlohmann::json& j, SkillVO& vo);

} // namespace KV
