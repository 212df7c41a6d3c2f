#pragma once
#include <cstdint>

namespace KV {

// The kinds of goods of an in-run shop slot.
enum class ShopType : std::int32_t {
    None = 0,
    // A component for one unit of the line-up.
    ShopUnitCom = 10,
    // A component for the hero.
    ShopHeroCom = 11,
    // A base-HP restoration.
    ShopComHeal = 12,
    ShopMagic = 13,
    ShopUnit = 14,
    // A unit-controller component.
    ShopUnitContrCom = 15,
};

// One slot of an in-run shop, as the shop sells it and the node stores it.
struct ShopVo {
    ShopType shType = ShopType::None;
    // The drop outcome offered; the shop's empty-slot id when the slot offers nothing.
    std::int32_t dropDetailId = 0;
    // In battle stars.
    std::int32_t price = 0;
    // The unit the goods concern (the target of a component, the unit offered); -1 otherwise.
    std::int32_t uid = -1;
    // Purchases left; sold out at 0 or below.
    std::int32_t ShoppingCount = 0;

    ShopVo() = default;
    ShopVo(ShopType type, std::int32_t detailId, std::int32_t price_, std::int32_t unitId, std::int32_t count = 0)
        : shType(type), dropDetailId(detailId), price(price_), uid(unitId), ShoppingCount(count) {}

    bool operator==(const ShopVo&) const = default;
};

} // namespace KV
