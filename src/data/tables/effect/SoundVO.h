#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// A sound record of "/Sound.json": the clip a bullet plays and when.
struct SoundVO : AConfigStruct {
    std::string FileName;
    std::int32_t TimePoint = 0;
};

void ReadConfig(const nlohmann::json& j, SoundVO& vo);

} // namespace KV
