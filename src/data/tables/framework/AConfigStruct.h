#pragma once
#include <cstdint>

namespace KV {

// Base of every configuration record: the record's key within its file.
struct AConfigStruct {
    std::int32_t ID = 0;
};

} // namespace KV
