#pragma once
#include <cstdint>

namespace KV {

// How units cast shadows, as bits.
enum class ShadowCasterMode : std::int32_t {
    None = 0,
    Projector = 1,
    RealTime = 4,
    Simple = 8,
    NoShadow = 16,
};

} // namespace KV
