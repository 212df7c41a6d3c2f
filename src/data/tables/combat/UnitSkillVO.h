#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>


#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A unit skill record of "/UnitSkill.json": a special skill of a hero.
struct UnitSkillVO : AConfigStruct {
    std::int32_t Type = 0;
    std::vector<std::int32_t> Value;
    float Cooldown = 0.f;
    float AttackInterval = 0.f;
    float BulletBornTime = 0.f;
    std::int32_t Count = 0;
    std::int32_t Icon = 0;
    std::int32_t Describe = 0;
    std::int32_t Name = 0;

    // A copy that belongs to the caller.
    UnitSkillVO Clone() const { return *this; }
};

void ReadConfig(const nlohmann::json& j, UnitSkillVO& vo);

} // namespace KV
