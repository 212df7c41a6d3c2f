#pragma once
#include <cstdint>

namespace KV {

// How a shooter prefers one candidate over another.
enum class TacticType : std::int32_t {
    Nearest = 0,
    Camp = 1,
    LowHpp = 2,
};

} // namespace KV
