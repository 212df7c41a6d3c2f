#pragma once
#include <cstdint>

namespace KV {

// The kinds of camp base.
enum class CampType : std::int32_t { None = 0, MainCamp = 1, SelfDeliverCamp = 2 };

} // namespace KV
