#pragma once
#include <cstdint>

namespace KV {

// The state of an effect: Start from its awake on, Terminate from its dormancy on.
enum class EffectState : std::int32_t { None = 0, Start = 1, SpecialState = 2, Terminate = 3 };

} // namespace KV
