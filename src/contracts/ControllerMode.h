#pragma once
#include <cstdint>

namespace KV {

// The mode of a battle's input controller.
enum class ControllerMode : std::int32_t {
    StandBy = 0,
    Setting = 1,
    Deploy = 2,
    Playing = 3,
};

} // namespace KV
