#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A visual effect record of "/Effect.json"; bullets and buffs name it by EffectID.
struct EffectVO : AConfigStruct {
    std::int32_t EffectID = 0;
    float Life = 0.f;
    std::int32_t TimePoint = 0;
    std::int32_t StartPos = 0;
    float OffsetY = 0.f;
    std::int32_t Plug = 0;
};

void ReadConfig(const nlohmann::json& j, EffectVO& vo);

} // namespace KV
