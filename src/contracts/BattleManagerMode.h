#pragma once
#include <cstdint>

namespace KV {

// The state of a battle manager. None: not set up yet, or already disposed.
enum class BattleManagerMode : std::int32_t {
    None = 0,
    Default = 1,
    Set = 2,
    Playing = 3,
    Settlement = 4,
    Buying = 5,
    Finish = 6,
    Change = 7,
};

} // namespace KV
