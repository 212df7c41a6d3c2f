#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace KV {

// The effects a cell of the battle grid can carry.
enum class MapCellEffectType : std::int32_t { Nomral = 0, Water = 1, Ice = 2, Grass = 3, Fire = 4, Obstical = 5 };
inline constexpr std::size_t MapCellEffectTypeCount = 6;

// The view shown on a cell for an effect.
enum class MepCellEffectGameObject : std::int32_t { None = 0, RedFire = 1, BlueFire = 2 };

// Effect state times: -10 absent, -1 permanent, above 0 seconds left.
inline constexpr float CellStateAbsent = -10.f;
inline constexpr float CellStatePermanent = -1.f;

// Float comparison that tells the state markers -1 and -10 apart from their neighbours.
inline bool Approximately(float a, float b) {
    return std::fabs(a - b) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1e-12f);
}

} // namespace KV
