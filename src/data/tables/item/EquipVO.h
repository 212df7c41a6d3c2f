#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigStruct.h"

namespace KV {

// An equipment record of "/Equip.json": one equipment id at one quality.
struct EquipVO : AConfigStruct {
    std::int32_t EquipID = 0;
    std::int32_t Quality = 0;
    std::int32_t EquipType = 0;
    std::int32_t EquipPoint = 0;
    std::int32_t LevelGroup = 0;
    std::int32_t Name = 0;
    std::int32_t Describe = 0;
    std::int32_t Icon = 0;

    EquipVO Clone() const { return *this; }
};

void ReadConfig(const nlohmann::json& j, EquipVO& vo);

} // namespace KV
