#pragma once
#include "contracts/MapCellEffectType.h"
#include "core/hub/MapCellEffectGameObject.h"
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace KV {

inline constexpr std::size_t MapCellEffectTypeCount = 6;


// Effect state times: -10 absent, -1 permanent, above 0 seconds left.
inline constexpr float CellStateAbsent = -10.f;
inline constexpr float CellStatePermanent = -1.f;

// Float comparison that tells the state markers -1 and -10 apart from their neighbours.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-12f);
}

} // namespace KV
