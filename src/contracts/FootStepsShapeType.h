#pragma once
#include <cstdint>

namespace KV {

// The look of a footprint mark.
enum class FootStepsShapeType : std::int32_t {
    None = 0,
    Foot = 1,
    Wheel = 2,
    Spark = 3,
};

} // namespace KV
