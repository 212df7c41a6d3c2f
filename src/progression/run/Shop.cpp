/*
 * Rolls the slots of a shop, holds the one open shop for the whole process and sells from it for
 * battle stars. A new shop is rolled slot by slot, then written both to the shared state and to
 * the run's tree, which is saved. A rebuilt shop takes its slots from the tree's current node
 * instead of rolling. Because the slots exist twice, a purchase lowers the count in both places.
 * Callers number slots from 1.
 */
#include "progression/run/Shop.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "contracts/ILineUp.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/framework/WeightedDraw.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/run/NodeTree.h"
#include "progression/run/OfferFilters.h"
#include "progression/run/RunNeighbours.h"

namespace KV {
namespace {

using Candidates = OfferFilters::Candidates;

// Attempts of one slot before it is left empty.
constexpr int SlotAttemptBound = 64;
// Draws of a component target among the line-up units that can take one.
constexpr int TargetDrawBound = 1000;

// The open shop, kept by a service so that it lives and ends with the process state.
class ShopState : public TSingleton<ShopState> {
public:
    // Null while no shop is open.
    std::unique_ptr<Shop> obj;
};

ShopState& State() { return Singleton<ShopState>::Dock(); }

// Takes the weight of each item through the callback and draws an index into items. A negative
// result means that nothing could be drawn.
template <typename T, typename W>
int PickFromOne(const std::vector<T>& items, W weight) {
    std::vector<std::int32_t> weights;
    for (const auto& item : items) weights.push_back(weight(item));
    return WeightedDraw::PickFromOne(weights);
}

const DropDetailVO* ChooseFromZero(const Candidates& candidates) {
    std::vector<std::int32_t> weights;
    for (const DropDetailVO* c : candidates) weights.push_back(c->Probability);
    const int at = WeightedDraw::PickFromZero(weights);
    return at < 0 ? nullptr : candidates[at];
}

// The slot `slot` (1-based) of the open shop, or none.
ShopVo* SlotOf(std::int32_t slot) {
    Shop* shop = Shop::Obj();
    if (!shop || slot < 1 || static_cast<std::size_t>(slot) > shop->shops.size()) return nullptr;
    return &shop->shops[slot - 1];
}

// Rules out slots left empty by the roll and slots that are sold out. Both buying and the test
// before it go through here.
bool Sellable(const ShopVo& slot) {
    return slot.dropDetailId > 0 && slot.dropDetailId != Shop::NullDropDetailId && slot.ShoppingCount > 0;
}

// One slot of a roll: the outcome chosen and the unit it concerns.
struct SlotRoll {
    // The roll only borrows the line-up and the list of slots, so it must not outlive the
    // RollSlots call that owns the list.
    const ILineUp& lineUp;
    // The list RollSlots is still filling, so it holds exactly the slots settled before this one.
    const std::vector<ShopVo>& earlier;

    // What one attempt gives: an offer, an empty slot, or a failed attempt.
    enum class Result { Offer, Empty, Failed, Exhausted };
    // Stays at the empty mark until an attempt succeeds, which is how an Empty result ends up as a
    // slot without goods.
    std::int32_t offer = Shop::NullDropDetailId;
    std::int32_t unit = -1;

    // Compares outcome ids, not reward values. Only the heal and magic slots ask, so components
    // and units can repeat within a shop.
    bool OfferedBefore(std::int32_t detailId) const {
        return std::any_of(earlier.begin(), earlier.end(), [&](const ShopVo& s) { return s.dropDetailId == detailId; });
    }

    // A unit of the line-up that can take a component, drawn as buildings, military,
    // delivers; -1 when no unit can.
    std::int32_t DrawComponentTarget() const {
        // Counts every list position, as At does, so each index below count has an id. Hero
        // creatures are left out by the test in the loop and not by the count.
        const std::int32_t count = LineUpLists::CountAll(lineUp);
        auto& units = Singleton<UnitVODictionary>::Dock();
        std::vector<bool> fits(static_cast<std::size_t>(count), false);
        bool any = false;
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t id = LineUpLists::At(lineUp, i);
            if (id == lineUp.HeroId() || units.GetUnitVOByID(id).isHeroCreatureUnitVO()) continue;
            fits[i] = OfferFilters::HasFreeComponentSlot(id);
            any = any || fits[i];
        }
        if (!any) return -1;
        // Drawing again until a position fits gives the fitting units equal chances. If the bound
        // runs out, the answer is -1, the same as for no fitting unit.
        for (int attempt = 0; attempt < TargetDrawBound; ++attempt) {
            const std::int32_t i = RandomHelper::RandomNumber(0, count);
            if (fits[i]) return LineUpLists::At(lineUp, i);
        }
        return -1;
    }

    // Keeps the components that fit the target and that the hero doesn't reject, then draws one by
    // weight.
    Result Components(Candidates& candidates, std::int32_t target) {
        std::erase_if(candidates,
                      [&](const DropDetailVO* c) { return !OfferFilters::ComponentFits(c->RewardValue, target, false); });
        std::erase_if(candidates, [&](const DropDetailVO* c) { return OfferFilters::HeroRejects(*c, lineUp, true); });
        return Choose(candidates, target);
    }

    // The offer stores the id of the outcome row, not its reward value. A failure leaves offer and
    // unit as they were, so RollSlots can try again.
    Result Choose(const Candidates& candidates, std::int32_t forUnit) {
        if (candidates.empty()) return Result::Failed;
        const DropDetailVO* chosen = ChooseFromZero(candidates);
        if (!chosen) return Result::Failed;
        offer = chosen->ID;
        unit = forUnit;
        return Result::Offer;
    }

    // The result steers the loop in RollSlots: Failed asks for another attempt, Exhausted ends the
    // attempts because a new one can't help, and Offer and Empty settle the slot.
    Result ByType(ShopType type, Candidates& candidates) {
        switch (type) {
        case ShopType::ShopUnitCom: {
            const std::int32_t target = DrawComponentTarget();
            // No unit of the line-up can take a component: no attempt can succeed.
            if (target == -1) return Result::Exhausted;
            return Components(candidates, target);
        }
        case ShopType::ShopHeroCom:
            // A missing hero won't appear between attempts, so the slot is given up at once.
            if (lineUp.HeroId() == -1) return Result::Exhausted;
            return Components(candidates, lineUp.HeroId());
        case ShopType::ShopComHeal:
            std::erase_if(candidates, [&](const DropDetailVO* c) { return OfferedBefore(c->ID); });
            return Choose(candidates, -1);
        case ShopType::ShopMagic: {
            std::erase_if(candidates, [&](const DropDetailVO* c) { return OfferedBefore(c->ID); });
            if (const MagicObject* run = RunNeighbours::Magics()) {
                auto& magicTable = Singleton<MagicVODictionary>::Dock();
                for (const auto& entry : run->MagicMap()) {
                    const auto& magic = entry.second;
                    if (!magic) continue;
                    const bool atTop = magic->Level == magic->MaxLevel();
                    std::erase_if(candidates, [&](const DropDetailVO* c) {
                        return (atTop && c->RewardValue == magic->MagicID) ||
                               magicTable.isMutexWithEachOther(c->RewardValue, magic->MagicID);
                    });
                }
            }
            // When no magic is left the slot settles as empty instead of trying other records.
            if (candidates.empty()) return Result::Empty;
            return Choose(candidates, -1);
        }
        case ShopType::ShopUnit: {
            // A unit is drawn first and checked afterwards, so a locked unit or a hero creature
            // costs a whole attempt and the next one starts from a new record.
            OfferFilters::RemoveUnusableUnits(candidates);
            const DropDetailVO* chosen = candidates.empty() ? nullptr : ChooseFromZero(candidates);
            if (!chosen) return Result::Failed;
            const std::int32_t id = chosen->RewardValue;
            if (Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id).isHeroCreatureUnitVO()) return Result::Failed;
            const LevelUpVO* rule = Singleton<LevelUpVODictionary>::Dock().GetLevelUpByUidTid(id, 0);
            // The unlock value must lie below the farthest map: with MaxMap 3, a unit of value 2
            // can be sold and one of value 3 can't.
            if (rule && rule->UnLockValue >= Model::SaveObject().MaxMap) return Result::Failed;
            offer = chosen->ID;
            unit = id;
            return Result::Offer;
        }
        case ShopType::ShopUnitContrCom: return Choose(candidates, -1);
        default: return Result::Exhausted;
        }
    }
};

} // namespace

// The pointer holds only until the shop is created, rebuilt or cleared again.
Shop* Shop::Obj() { return State().obj.get(); }

// Fills each slot on its own: draw a record, a group of its drop and then an outcome, and start
// over from the record when a step finds nothing.
std::vector<ShopVo> Shop::RollSlots(std::int32_t shopGroupId) {
    std::vector<ShopVo> slots;
    slots.reserve(6);
    const ILineUp& lineUp = RunNeighbours::LineUpOrEmpty();
    auto& stageRewards = Singleton<StageRewardVODictionary>::Dock();
    auto& drops = Singleton<DropVODictionary>::Dock();
    for (std::int32_t s = 1; s <= slotCount; ++s) {
        const auto records = stageRewards.GetStageVOsByGroupAndSlot(shopGroupId, s);
        std::int32_t price = -1;
        std::int32_t type = 0;
        std::int32_t count = 1;
        SlotRoll roll{lineUp, slots};
        // Settled ends the attempts. Refused notes that goods were on hand at least once, and only
        // decides how an empty slot is logged.
        bool settled = false;
        bool refused = false;
        for (int attempt = 0; records && !settled && attempt < SlotAttemptBound; ++attempt) {
            // A null record weighs 0, which keeps it from being drawn and then dereferenced below.
            const int at = PickFromOne(*records, [](const StageRewardVO* r) { return r ? r->Probability : 0; });
            // Without a positive weight no record can ever be drawn.
            if (at < 0) break;
            const StageRewardVO& record = *(*records)[at];
            // Type and price are taken before the goods are known, so an empty slot still shows
            // those of the last record drawn.
            price = record.Price;
            type = record.Type;
            if (record.RewardNum >= 1) count = record.RewardNum;
            const DropVO* drop = drops.GetDropVOByID(record.DropID);
            if (!drop) continue;
            const int item = PickFromOne(drop->Detail, [](const DropItem& d) { return d.Probability; });
            if (item < 0) continue;
            Candidates candidates;
            if (const auto* group = drops.GetDropDetailVOByGroupID(drop->Detail[item].GroupID))
                for (const DropDetailVO& d : *group) candidates.push_back(&d);
            OfferFilters::RemoveLocked(candidates, lineUp);
            if (candidates.empty()) continue;
            refused = true;
            const auto result = roll.ByType(static_cast<ShopType>(type), candidates);
            if (result == SlotRoll::Result::Offer || result == SlotRoll::Result::Empty) settled = true;
            else if (result == SlotRoll::Result::Exhausted) break;
        }
        if (!settled) {
            roll.offer = NullDropDetailId;
            roll.unit = -1;
            // Goods the line-up refuses are a foreseen outcome (in world 1 no unit is yet
            // unlocked below the farthest world; a line-up may have no hero or no free
            // component slot); records that hold no goods at all are a fault of the tables.
            if (refused)
                engine::log::Info("Shop: group {} slot {} has no goods the line-up can take; the slot is empty",
                                  shopGroupId, s);
            else
                engine::log::Warning("Shop: group {} slot {} has no goods the line-up can take; the slot is empty",
                                     shopGroupId, s);
        }
        // Empty slots are added too. Slot s must sit at position s - 1, because SlotOf and the
        // stored node list are read by that number.
        slots.emplace_back(static_cast<ShopType>(type), roll.offer, price, roll.unit, count);
    }
    return slots;
}

void Shop::CreateShop(std::int32_t shopGroupId) {
    Clear();
    std::vector<ShopVo> slots = RollSlots(shopGroupId);
    auto shop = std::make_unique<Shop>();
    shop->rewardGroupId = shopGroupId;
    // A copy, since the same slots are moved into the tree below. Moving them here would leave the
    // tree with an empty list.
    shop->shops = slots;
    State().obj = std::move(shop);
    if (NodeTree* tree = RunNeighbours::Tree()) {
        tree->StoreShopItem(std::move(slots));
        tree->Save();
    }
}

// Neither rolls nor saves, so the counts already lowered by purchases come back as stored. Without
// a current node the shop opens with no slots.
void Shop::RebuildShop(std::int32_t shopGroupId) {
    auto shop = std::make_unique<Shop>();
    shop->rewardGroupId = shopGroupId;
    const NodeTree* tree = RunNeighbours::Tree();
    if (const Node* node = tree ? tree->GetCurNode() : nullptr) shop->shops = node->dropDetailId;
    State().obj = std::move(shop);
}

std::int32_t Shop::CheckUnitPrice(std::int32_t slot) {
    const ShopVo* vo = SlotOf(slot);
    return vo ? vo->price : -1;
}

bool Shop::CanBuy(std::int32_t slot) {
    const ShopVo* vo = SlotOf(slot);
    if (!vo || !Sellable(*vo)) return false;
    return RecordCentre::CheckRecord(RecordType::BattleStar, RunNeighbours::BattleTag()) >= vo->price;
}

// Charges the price and lowers the count, but hands over no goods itself. Payment comes first, so
// a failed charge leaves both counts unchanged.
bool Shop::Buy(std::int32_t slot) {
    ShopVo* vo = SlotOf(slot);
    if (!vo || !Sellable(*vo)) return false;
    if (!RecordCentre::ConsumeRecord(RecordType::BattleStar, vo->price, RunNeighbours::BattleTag())) return false;
    --vo->ShoppingCount;
    if (NodeTree* tree = RunNeighbours::Tree()) {
        // The node's list may be shorter than the open shop's, hence the size test. The lower end
        // needs none, as SlotOf has already refused slots below 1.
        if (Node* node = tree->GetCurNode(); node && static_cast<std::size_t>(slot) <= node->dropDetailId.size())
            --node->dropDetailId[slot - 1].ShoppingCount;
        tree->Save();
    }
    return true;
}

// Closes the open shop only; the slots stored in the tree stay and can be rebuilt from there.
void Shop::Clear() {
    if (Shop* shop = Obj()) shop->shops.clear();
    State().obj.reset();
}

} // namespace KV
