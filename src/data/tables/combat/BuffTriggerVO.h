#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>


#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A buff trigger record of "/BuffTrigger.json": a bullet fired on an occasion.
struct BuffTriggerVO : AConfigStruct {
    std::int32_t ActivateOccasion = 0;
    std::vector<std::int32_t> ActivateValue;
    std::vector<std::int32_t> Condition;
    std::int32_t Bullet = 0;
    std::int32_t FirstTime = 0;
    std::int32_t AttackTime = 0;
    std::int32_t MaxTime = 0;
    std::int32_t Cooldown = 0;

    // A copy that belongs to the caller.
    BuffTriggerVO Clone() const { return *this; }
};

void ReadConfig(const nlohmann::json& j, BuffTriggerVO& vo);

} // namespace KV
