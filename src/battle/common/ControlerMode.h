#pragma once
#include <cstdint>

namespace KV {

// The mode of a battle's input controller.
enum class ControlerMode : std::int32_t {
    StandBy = 0,
    Seting = 1,
    Deploy = 2,
    Playing = 3,
};

} // namespace KV
