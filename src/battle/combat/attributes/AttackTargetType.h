#pragma once
#include <cstdint>

namespace KV {

// Which target heights a unit may attack (bit flags; 5 is both).
enum class AttackTargetType : std::int32_t {
    Null = 0,
    Earth = 1,
    Sky = 4,
};

} // namespace KV
