/*
 * Turns an offer's Amount list into the cases of a chest and later pays them out. Roll joins the
 * results of RollDrops and RollUnitCards into one list of pairs, and Grant walks such a list to
 * credit the player. The sign of a pair's key carries the kind of case between the two, so both
 * must agree on it. Rolling changes no player data; that happens in Grant and GrantDrop.
 */
#include "ui/rewards/treasure/TreasureRoll.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "data/tables/drop/DropDetailVO.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/framework/WeightedDraw.h"
#include "data/tables/level/LevelUpVO.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/recharge/RechargeVO.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"

namespace KV {
namespace {

// Reads a missing entry as 0, so a short Amount list is valid.
std::int32_t At(const std::vector<std::int32_t>& amount, std::size_t i) { return i < amount.size() ? amount[i] : 0; }

} // namespace

// Must name the same types as the cases of GrantDrop: a type added here alone would be put in a
// chest but grant nothing.
bool TreasureRoll::IsKept(std::int32_t rewardType) {
    return (rewardType >= 12 && rewardType <= 15) || rewardType == 17 || rewardType == 18;
}

std::vector<std::int32_t> TreasureRoll::RollDrops(const RechargeVO& offer) {
    std::vector<std::int32_t> kept;
    const DropVODictionary& drops = Singleton<DropVODictionary>::Dock();
    // Pairs start at index 4, and an incomplete last pair is ignored: with 7 entries only 4 and 5
    // are used. A roll count of zero or less draws nothing.
    for (std::size_t p = 4; p + 1 < offer.Amount.size(); p += 2) {
        for (std::int32_t roll = 0; roll < offer.Amount[p + 1]; ++roll) {
            const DropDetailVO* detail = drops.GetOneRandomDetailVOByDropID(offer.Amount[p]);
            // A result that is not kept is not drawn again, so there can be fewer cases than
            // rolls.
            if (detail && IsKept(detail->RewardType)) kept.push_back(detail->ID);
        }
    }
    return kept;
}

TreasureRoll::UnitCards TreasureRoll::RollUnitCards(const RechargeVO& offer) {
    const std::int32_t kinds = At(offer.Amount, 0), totalCards = At(offer.Amount, 1);
    const std::int32_t startCards = At(offer.Amount, 2), maxCards = At(offer.Amount, 3);
    // Both must be absent to leave quietly. An offer with cards but no kinds goes on and ends in
    // the warning below.
    if (kinds <= 0 && totalCards <= 0) return {};

    struct Candidate {
        std::int32_t unit;
        std::int32_t level;
    };
    std::vector<Candidate> candidates;
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    const LevelUpVODictionary& levelUps = Singleton<LevelUpVODictionary>::Dock();
    for (const LevelStruct* entry : Singleton<LevelSystem>::Dock().GetLevelUpList(LevelStruct::UnitLevel)) {
        if (!entry || units.GetUnitVOByID(entry->UnitId).isHeroCreatureUnitVO()) continue;
        const LevelUpVO* levelUp = levelUps.GetLevelUpByUidTid(entry->UnitId, entry->Type);
        // A unit without a level-up row stays a candidate; only a row with IfLevelUp equal to 1
        // rules it out.
        if (levelUp && levelUp->IfLevelUp == 1) continue;
        if (!entry->isUnlockUsed()) continue;
        candidates.push_back({entry->UnitId, entry->CanUpgradeToLevel()});
    }
    if (candidates.empty()) {
        engine::log::Warning("[UI] UITreasure: no open unit can take cards; offer {} gives no unit cards", offer.ID);
        return {};
    }
    // Dereferencing both results relies on the empty check above.
    const auto [low, high] = std::minmax_element(candidates.begin(), candidates.end(),
                                                 [](const Candidate& a, const Candidate& b) { return a.level < b.level; });
    const std::int32_t lowest = low->level, highest = high->level;
    std::vector<std::int32_t> weights;
    for (const Candidate& c : candidates) weights.push_back(RechargeVODictionary::CardWeight(c.level, lowest, highest));

    bool stopped = false;
    const std::vector<std::size_t> order = WeightedDraw::PickDistinctFromZero(weights, kinds, DrawLimit, stopped);
    if (stopped) engine::log::Warning("Break");
    UnitCards chosen;
    std::vector<std::int32_t> chosenWeights;
    std::int64_t total = 0;
    // The drawn values index both candidates and weights, so these two lists must stay parallel.
    // Likewise chosenWeights follows the order of chosen.
    for (std::size_t at : order) {
        chosen.emplace_back(candidates[at].unit, startCards);
        chosenWeights.push_back(weights[at]);
        // Starting cards are not cut to the total: 3 kinds starting with 5 give 15 cards even if
        // the total is 10, and the loop below then adds none.
        total += startCards;
    }
    if (chosen.empty()) {
        if (totalCards > total)
            engine::log::Warning("[UI] UITreasure: offer {} chooses no unit kind; its {} cards are not handed out",
                                 offer.ID, totalCards);
        return chosen;
    }
    // The draw limit also ends totals that cannot be reached. With 2 kinds, 2 starting cards, a
    // cap of 4 and a total of 10, both kinds fill up at 8 cards; full kinds stay in the draw and
    // use up turns until the limit, and the 8 cards are kept.
    for (int draws = 0; total < totalCards; ++draws) {
        if (draws >= DrawLimit) {
            engine::log::Warning("Break {}", WeightedDraw::Sum(chosenWeights));
            break;
        }
        const int pick = WeightedDraw::PickFromZero(chosenWeights);
        if (pick < 0) continue;
        std::int32_t& cards = chosen[static_cast<std::size_t>(pick)].second;
        if (cards < maxCards) {
            ++cards;
            ++total;
        }
    }
    return chosen;
}

TreasureRoll::Cases TreasureRoll::Roll(const RechargeVO& offer) {
    Cases cases;
    // Counting down gives each drop its own negative key: two drops get -1 and -2, with the detail
    // id as value.
    std::int32_t key = 0;
    for (std::int32_t detail : RollDrops(offer)) cases.emplace_back(--key, detail);
    for (const auto& unit : RollUnitCards(offer)) cases.push_back(unit);
    return cases;
}

bool TreasureRoll::GrantDrop(const DropDetailVO& detail) {
    switch (detail.RewardType) {
    // The comma operator discards the call's result, so these cases report true whatever it
    // returns.
    case 12: return RecordCentre::GetRecord(RecordType::EquipFrag0, detail.RewardValue, 0), true;
    case 13: return RecordCentre::GetRecord(RecordType::EquipFrag1, detail.RewardValue, 0), true;
    case 14: return RecordCentre::GetRecord(RecordType::EquipFrag2, detail.RewardValue, 0), true;
    case 15: return RecordCentre::GetRecord(RecordType::HeroFrag, detail.RewardValue, 0), true;
    case 17:
        Singleton<LevelSystem>::Dock().ChangeCard(detail.RewardValue, detail.RewardValue2, LevelStruct::EvolutionLevel);
        return true;
    case 18: Singleton<EquipSystem>::Dock().PushNewWeapon(detail.RewardValue, detail.RewardValue2, 1); return true;
    default: return false;
    }
}

void TreasureRoll::Grant(const Cases& cases) {
    const DropVODictionary& drops = Singleton<DropVODictionary>::Dock();
    for (const auto& [key, value] : cases) {
        // A positive key is a unit id and its value a card count; otherwise the value is looked up
        // as a drop detail. A missing detail is logged and skipped, and the remaining cases are
        // still granted.
        if (key > 0) {
            Singleton<LevelSystem>::Dock().ChangeCard(key, value, LevelStruct::UnitLevel);
        } else if (const DropDetailVO* detail = drops.GetDropDetailVOByID(value)) {
            GrantDrop(*detail);
        } else {
            engine::log::Warning("[UI] UITreasure: drop detail {} is missing; its case grants nothing", value);
        }
    }
}

} // namespace KV
