#pragma once
#include <cstdint>

namespace KV {

// The kind of a tower.
enum class TowerType : std::int32_t {
    AtkTower = 0,
    CureTower = 1,
    AuraTower = 2,
    IceCannon = 3,
    ThunderCannon = 4,
    RestorationCrystal = 6,
    Special = 10,
    None = 1000,
};

} // namespace KV
