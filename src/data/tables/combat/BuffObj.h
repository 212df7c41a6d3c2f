#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace KV {

// The attribute a buff changes and by how much.
struct BuffObj {
    std::int32_t AttributeID = 0;
    float Value = 0.f;
};

void ReadConfig(const nlohmann::json& j, BuffObj& obj);

} // namespace KV
