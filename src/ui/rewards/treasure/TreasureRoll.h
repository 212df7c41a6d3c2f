#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace KV {

struct DropDetailVO;
struct RechargeVO;

// What a chest holds, rolled from an offer's content rule (its Amount: the number of
// unit kinds, the total of unit cards, the cards a kind starts with, the cap below
// which a kind gets more, then pairs of drop id and rolls) and the drop tables. Draws
// come from the shared generator (RandomHelper). Main thread only.
struct TreasureRoll {
    // A draw stage gives up after this many draws and keeps what it has.
    static constexpr int DrawLimit = 5001;

    // Unit id and cards, in the order the kinds were first drawn.
    using UnitCards = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // The cases of a chest in opening order: a negative key holds a drop detail id, a
    // positive key is a unit id holding its cards.
    using Cases = std::vector<std::pair<std::int32_t, std::int32_t>>;

    // Whether a drop result of that reward type goes into a chest.
    static bool IsKept(std::int32_t rewardType);
    // The drop pairs rolled; the kept details' ids in roll order.
    static std::vector<std::int32_t> RollDrops(const RechargeVO& offer);
    // The unit cards: kinds drawn by weight among the open, levelling, non-hero units,
    // then extra cards up to the total. No cards (and a log line) when no unit can take
    // them.
    static UnitCards RollUnitCards(const RechargeVO& offer);
    // Drops first, then unit cards.
    static Cases Roll(const RechargeVO& offer);

    // Grants a kept drop detail to the player's stores; false for a type not kept.
    static bool GrantDrop(const DropDetailVO& detail);
    // Grants every case (unit cards to the unit level entries).
    static void Grant(const Cases& cases);
};

} // namespace KV
