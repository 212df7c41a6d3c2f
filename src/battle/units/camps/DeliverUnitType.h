#pragma once
#include <cstdint>

namespace KV {

// The kinds of skill deliverer.
enum class DeliverUnitType : std::int32_t { StaticTargetDeliver = 0, ParabolaTargetDeliver = 1 };

} // namespace KV
