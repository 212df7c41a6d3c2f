#pragma once
#include <cstdint>
#include <vector>

#include "progression/run/ShopVo.h"

namespace KV {

// The in-run shop of a shop node (Model::Shop): up to three slots rolled from the
// node's stage-reward group and the drop tables, sold for the run's battle stars.
// The slots are also stored in the current node, so that leaving and entering the
// node again, or resuming the run, shows the same goods with the same counts. The
// page gives the goods after a successful Buy. Main thread only.
class Shop {
public:
    // The drop-detail id of a slot that offers nothing.
    static constexpr std::int32_t NullDropDetailId = 9999999;
    // Slots rolled per shop.
    static constexpr std::int32_t slotCount = 3;

    // The stage-reward group the shop was rolled from.
    std::int32_t rewardGroupId = 0;
    // Slot 1 first.
    std::vector<ShopVo> shops;

    // The shop of the current node; none while no shop is open.
    static Shop* Obj();
    // Rolls new slots from the group, opens the shop over them, stores them in the
    // current node and saves the tree.
    static void CreateShop(std::int32_t shopGroupId);
    // Opens the shop over the slots stored in the current node (nothing is rolled).
    static void RebuildShop(std::int32_t shopGroupId);
    // The price of 1-based `slot`; -1 for a slot the shop does not have.
    static std::int32_t CheckUnitPrice(std::int32_t slot);
    // The slot offers goods, has purchases left and the stars cover its price.
    static bool CanBuy(std::int32_t slot);
    // Takes the price in stars and lowers the slot's count here and in the node;
    // saves the tree. False, with nothing changed, when the slot cannot be bought.
    static bool Buy(std::int32_t slot);
    // Closes the shop; the node keeps its slots.
    static void Clear();

    // The slots of one roll of the group (what CreateShop stores).
    static std::vector<ShopVo> RollSlots(std::int32_t shopGroupId);
};

} // namespace KV
