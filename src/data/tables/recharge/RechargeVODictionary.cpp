/*
 * Serves the offers of the recharge table by type, world and order, and manages the daily sells
 * built from it. RestructureDailySells restores the offers from the save when they were stored
 * today and are valid, and otherwise rolls new ones and stores them. A roll picks one record per
 * offer id and turns it into a drop offer or a card offer depending on its first amount.
 * TickDailySells marks an offer bought and writes the list back. Daily sells refer to table
 * records by id, so the table has to be filled before they are restored or rolled.
 */
#include "data/tables/recharge/RechargeVODictionary.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "contracts/IProgressionTables.h"
#include "contracts/Services.h"
#include "core/helpers/RandomHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/framework/WeightedDraw.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// Upper bound on the draws of a card roll, so that a target which cannot be reached still ends the
// loop.
constexpr int kDrawLimit = 5001;

bool OfType(const RechargeVO& vo, RechargeType type) { return vo.Type == static_cast<std::int32_t>(type); }
// An order of -1 matches every record.
bool OrderMatches(const RechargeVO& vo, std::int32_t order) { return order == -1 || vo.Order == order; }

// Reward types whose goods a drop offer may hold.
bool GoodsKey(std::int32_t key) { return (key >= 12 && key <= 15) || (key >= 17 && key <= 19); }

// Succeeds only if the whole text is one number that fits N: "12" passes, while "", "12x" and "
// 12" fail. On failure the value of out should not be relied on.
template <typename N>
bool Parse(std::string_view text, N& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Returns at least one part, even for empty text, so callers may read the first part unchecked.
// Neighbouring separators give empty parts: "a||b" gives "a", "" and "b". The views point into the
// given text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    while (true) {
        const std::size_t at = text.find(separator);
        parts.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

} // namespace

// Lower levels weigh more. The integer division comes first, so with levels 1 to 4 the step is 133
// and the weights are 699, 566, 433 and 300. Equal bounds return early, which also avoids dividing
// by zero.
std::int32_t RechargeVODictionary::CardWeight(std::int32_t level, std::int32_t lowest, std::int32_t highest) {
    if (lowest == highest) return 1;
    return (highest - level) * (400 / (highest - lowest)) + 300;
}

void RechargeVODictionary::OnInit() {
    ASingleton::OnInit();
    Init("/Recharge.json");
}

void RechargeVODictionary::Init(const std::string& path) {
    LoadFile<RechargeVO>(path, [this](const auto&) {
        m_MapRechargeVO = FileOrderMap<RechargeVO>(ConfigLoader<RechargeVO>::data().Data);
        // Runs after the records are stored but before the table is marked as loaded.
        Services::Get<IProgressionTables>().ActivateGift();
        SetIsLoad(true);
    });
}

// Takes the first match in file order, even if a later record has a world closer to the one asked
// for.
const RechargeVO* RechargeVODictionary::GetRechargeVo(std::int32_t world, RechargeType type,
                                                      std::int32_t order) const {
    for (const RechargeVO& vo : m_MapRechargeVO)
        if (OfType(vo, type) && vo.World <= world && OrderMatches(vo, order)) return &vo;
    return nullptr;
}

const RechargeVO* RechargeVODictionary::GetRechargeVoByRechargeID(std::int32_t rechargeId, std::int32_t world,
                                                                 std::int32_t order) const {
    const RechargeVO* best = nullptr;
    for (const RechargeVO& vo : m_MapRechargeVO) {
        if (vo.RechargeID != rechargeId || vo.World > world || !OrderMatches(vo, order)) continue;
        // Keeps the highest world not above the one asked for; the strict comparison lets the
        // earlier record win a tie. With records for worlds 1, 3 and 6, world 5 gets the one of 3.
        if (!best || vo.World > best->World) best = &vo;
    }
    return best;
}

// Like the lookup by recharge id, but by type, and records whose world is 0 or less are skipped.
const RechargeVO* RechargeVODictionary::GetNearestWorldRecharge(std::int32_t world, RechargeType type,
                                                                std::int32_t order) const {
    const RechargeVO* best = nullptr;
    for (const RechargeVO& vo : m_MapRechargeVO) {
        if (!OfType(vo, type) || vo.World <= 0 || vo.World > world || !OrderMatches(vo, order)) continue;
        if (!best || vo.World > best->World) best = &vo;
    }
    return best;
}

void RechargeVODictionary::GetAllWorldMallByType(Records& list, std::int32_t world, RechargeType type,
                                                 std::int32_t order) const {
    Records held;  // one per Order, in order of first appearance
    for (const RechargeVO& vo : m_MapRechargeVO) {
        if (!OfType(vo, type)) continue;
        auto it = std::find_if(held.begin(), held.end(), [&](const RechargeVO* h) { return h->Order == vo.Order; });
        // The first record of an Order takes the slot whatever its world; a later one replaces it
        // only if its world is higher than the held one and not above the one asked for.
        if (it == held.end()) held.push_back(&vo);
        else if (vo.World > (*it)->World && vo.World <= world) *it = &vo;
    }
    // The order filter comes last and appends, so entries already in the list stay.
    for (const RechargeVO* vo : held)
        if (order == -1 || vo->Order == order) list.push_back(vo);
}

void RechargeVODictionary::GetAllExecutableWorldMallByType(Records& list, std::int32_t world, RechargeType type,
                                                          std::int32_t order) const {
    if (type != RechargeType::DailySell) {
        GetAllWorldMallByType(list, world, type, order);
        return;
    }
    // Daily sells come from the rolled offers rather than from a scan by world, so the world is
    // not used here. Before any restore or roll there is nothing to add.
    if (!DailySells) return;
    for (const DailySellOffer& offer : *DailySells) {
        const RechargeVO* vo = m_MapRechargeVO.Find(offer.RecordID);
        if (vo && OrderMatches(*vo, order)) list.push_back(vo);
    }
}

RechargeVODictionary::Records RechargeVODictionary::GetAllLobbyMallConfigs(std::int32_t world) const {
    Records list;
    // The sequence of types here sets the sequence of the returned list.
    for (RechargeType type :
         {RechargeType::Card, RechargeType::Equip, RechargeType::Frag, RechargeType::Coin, RechargeType::Diamond})
        GetAllWorldMallByType(list, world, type, -1);
    return list;
}

std::int32_t RechargeVODictionary::GetWorldStrength(std::int32_t world, std::int32_t order) const {
    const RechargeVO* vo = GetNearestWorldRecharge(world, RechargeType::Strength, order);
    return vo && !vo->Amount.empty() ? vo->Amount[0] : 0;
}

std::int32_t RechargeVODictionary::GetWorldStrengthADCount(std::int32_t world, std::int32_t order) const {
    const RechargeVO* vo = GetNearestWorldRecharge(world, RechargeType::Strength, order);
    // The count is the third entry of CostType; a shorter list, like a missing record, gives 0.
    return vo && vo->CostType.size() >= 3 ? vo->CostType[2] : 0;
}

float RechargeVODictionary::GetWorldStrengthCost(std::int32_t world, std::int32_t order) const {
    const RechargeVO* vo = GetNearestWorldRecharge(world, RechargeType::Strength, order);
    return vo && !vo->Price.empty() ? vo->Price[0] : 0.f;
}

// Finds the first step of Amount that covers the given amount and returns twice its index, but at
// least 1. With steps 10, 50 and 100, an amount of 10 gives 1, 50 gives 2, 60 gives 4 and 101
// gives 100. Without a record for the save's highest map the result is 0.
std::int32_t RechargeVODictionary::GetRechargeFLyNum(std::int32_t amount, RechargeType type,
                                                     std::int32_t order) const {
    const RechargeVO* vo = GetNearestWorldRecharge(Model::TablesReadSave().MaxMap, type, order);
    if (!vo) return 0;
    for (std::size_t j = 0; j < vo->Amount.size(); ++j)
        if (vo->Amount[j] >= amount) return std::max(static_cast<std::int32_t>(2 * j), 1);
    return 100;
}

// The pointer leads into the offer list and holds only until that list is changed or rebuilt.
const DailySellOffer* RechargeVODictionary::GetDailySell(std::int32_t recordId) const {
    if (!DailySells) return nullptr;
    for (const DailySellOffer& offer : *DailySells)
        if (offer.RecordID == recordId) return &offer;
    return nullptr;
}

// Keeps at most one offer per record: a second one overwrites the first in place, so the list
// order stays. DailySells must already hold a list, as it is dereferenced unchecked.
void RechargeVODictionary::PutDailySell(DailySellOffer offer) {
    for (DailySellOffer& held : *DailySells) {
        if (held.RecordID == offer.RecordID) {
            held = std::move(offer);
            return;
        }
    }
    DailySells->push_back(std::move(offer));
}

void RechargeVODictionary::RestructureDailySells() {
    // Reading the save puts offers into this list, so it has to exist first.
    DailySells.emplace();
    const std::string state = Model::TablesReadSave().DailySellState;
    if (!state.empty() && ReadSavedDailySells(state)) return;
    // A failed read may have added some offers before it met a bad one; starting from an empty
    // list drops them.
    DailySells.emplace();
    RollDailySells();
    lastDailySellTime_ = TimeHelper::ClientNowSeconds();
    SaveDailySells();
}

// The state is a time followed by offers, as in "T|12:305:-20": record 12, key 305, bought, amount
// 20. Returns false when the offers must be rolled anew. A time of today with no offers after it
// is accepted as an empty list.
bool RechargeVODictionary::ReadSavedDailySells(const std::string& state) {
    const std::vector<std::string_view> pieces = Split(state, '|');
    std::int64_t last = 0;
    // Seconds from 1970 up to the end of year 9999, the times a date can hold.
    constexpr std::int64_t LastSecond = 253402300799;
    // The range is checked before the seconds are converted to ticks below.
    if (!Parse(pieces[0], last) || last < 0 || last > LastSecond) {
        engine::log::Warning("DailySellState: the time \"{}\" is not a time; the daily sells are rolled anew",
                             std::string(pieces[0]));
        return false;
    }
    lastDailySellTime_ = last;
    // Offers of another day have expired; this is the ordinary daily change, so no warning is
    // logged.
    if (!TimeHelper::IsSameDay(TimeHelper::SecondsToTicks(last), TimeHelper::NowTicks())) return false;

    bool legal = true;
    for (std::size_t p = 1; p < pieces.size() && legal; ++p) {
        const std::vector<std::string_view> numbers = Split(pieces[p], ':');
        DailySellOffer offer;
        // Record id and key are required; the values after them are optional.
        legal = numbers.size() >= 2 && Parse(numbers[0], offer.RecordID) && Parse(numbers[1], offer.Key);
        for (std::size_t i = 2; legal && i < numbers.size(); ++i) {
            std::int32_t value = 0;
            legal = Parse(numbers[i], value);
            // The sign is taken from the text because "-0" parses to plain 0 and would lose the
            // bought mark.
            if (i == 2) offer.Bought = !numbers[i].empty() && numbers[i].front() == '-';
            offer.Values.push_back(value);
        }
        // An offer of a record the table no longer holds cannot be sold.
        const RechargeVO* record = legal ? m_MapRechargeVO.Find(offer.RecordID) : nullptr;
        legal = record != nullptr;
        // A first amount of 0 marks a drop record, whose key is a reward type and must be one of
        // the goods; card offers keep a unit id there, which is not checked.
        if (legal && !record->Amount.empty() && record->Amount[0] == 0) legal = GoodsKey(offer.Key);
        if (legal) PutDailySell(std::move(offer));
    }
    if (legal) return true;
    engine::log::Warning("Data Not Legal ,Refresh DailySell");
    // Clears the rejected state in memory; the new roll then writes a fresh one.
    if (SaveObject* save = Model::TablesSave()) save->DailySellState.clear();
    return false;
}

void RechargeVODictionary::RollDailySells() {
    // Daily-sell records by offer id, groups in order of first appearance; a record
    // of a higher world drops the group's first record.
    std::vector<std::pair<std::int32_t, std::vector<const RechargeVO*>>> groups;
    for (const RechargeVO& vo : m_MapRechargeVO) {
        if (!OfType(vo, RechargeType::DailySell)) continue;
        auto it = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == vo.RechargeID; });
        if (it == groups.end()) {
            groups.push_back({vo.RechargeID, {}});
            it = std::prev(groups.end());
        }
        auto& members = it->second;
        if (!members.empty() && members.front()->World < vo.World) members.erase(members.begin());
        members.push_back(&vo);
    }
    for (const auto& [id, members] : groups) {
        // No group is empty here, since a record is added after each removal. The drawn number is
        // used directly as an index, so it must stay below the member count.
        const RechargeVO& picked = *members[RandomHelper::RandomNumber(0, static_cast<int>(members.size()))];
        if (picked.Amount.empty()) continue;
        std::optional<DailySellOffer> offer;
        // A first amount of 0 selects a drop offer and a positive one a card offer; a negative one
        // gives no offer.
        if (picked.Amount[0] == 0) offer = RollDropOffer(picked);
        else if (picked.Amount[0] > 0) offer = RollCardOffer(picked);
        if (offer) PutDailySell(std::move(*offer));
    }
}

std::optional<DailySellOffer> RechargeVODictionary::RollDropOffer(const RechargeVO& record) const {
    const auto* drops = SingletonHub::Instance().Find<DropVODictionary>();
    if (!drops) {
        engine::log::Warning("DailySell {}: the drop table is not running; no offer", record.ID);
        return std::nullopt;
    }
    DailySellOffer offer;
    offer.RecordID = record.ID;
    std::int32_t sum = 0;
    const DropDetailVO* last = nullptr;
    // From index 4 on, Amount holds pairs of drop id and roll count; a lone last entry is ignored.
    // With 7, 2, 9, 1 there, drop 7 is rolled twice and drop 9 once.
    for (std::size_t p = 4; p + 1 < record.Amount.size(); p += 2) {
        const std::int32_t dropId = record.Amount[p];
        for (std::int32_t roll = 0; roll < record.Amount[p + 1]; ++roll) {
            const DropDetailVO* detail = drops->GetOneRandomDetailVOByDropID(dropId);
            if (!detail) continue;
            // The sum runs over all rolls, while the key and the extra values come from the last
            // roll that gave a detail.
            last = detail;
            offer.Key = detail->RewardType;
            if (detail->RewardType >= 12 && detail->RewardType <= 15) sum += detail->RewardValue;
            else if (detail->RewardType == 17) sum += detail->RewardValue2;
            else if (detail->RewardType == 18) sum += 1;
        }
    }
    if (!last) return std::nullopt;
    offer.Values.push_back(sum);
    if (last->RewardType == 17) offer.Values.push_back(last->RewardValue);
    if (last->RewardType == 18) {
        offer.Values.push_back(last->RewardValue);
        offer.Values.push_back(last->RewardValue2);
    }
    return offer;
}

std::optional<DailySellOffer> RechargeVODictionary::RollCardOffer(const RechargeVO& record) const {
    // Entries missing from a short Amount list read as 0.
    auto amount = [&](std::size_t i) { return i < record.Amount.size() ? record.Amount[i] : 0; };
    const std::int32_t units = amount(0), totalCards = amount(1), startCards = amount(2), maxCards = amount(3);

    struct Candidate {
        std::int32_t unit;
        std::int32_t level;
        std::int32_t weight = 0;
    };
    std::vector<Candidate> candidates;
    const auto& unitTable = Singleton<UnitVODictionary>::Dock();
    const auto* levelUps = SingletonHub::Instance().Find<LevelUpVODictionary>();
    for (const LevelEntryInfo& entry : Services::Get<IProgressionTables>().GetLevelUpList(0)) {
        // Only unlocked entries of type 0 can be offered; heroes and units whose level record has
        // IfLevelUp 1 are left out. Without the level table that last test is skipped.
        if (entry.Type != 0 || !entry.isUnlockUsed) continue;
        if (unitTable.GetUnitVOByID(entry.UnitId).isHeroCreatureUnitVO()) continue;
        const LevelUpVO* levelUp = levelUps ? levelUps->GetLevelUpByUidTid(entry.UnitId, 0) : nullptr;
        if (levelUp && levelUp->IfLevelUp == 1) continue;
        candidates.push_back({entry.UnitId, entry.CanUpgradeToLevel});
    }
    // The lowest and highest levels below are read through iterators, which needs at least one
    // candidate.
    if (candidates.empty()) return std::nullopt;
    const auto [low, high] = std::minmax_element(candidates.begin(), candidates.end(),
                                                 [](const auto& a, const auto& b) { return a.level < b.level; });
    const std::int32_t u = low->level, v = high->level;
    std::vector<std::int32_t> weights;
    // The weight is also kept on the candidate, because the later share-out of cards draws with it
    // again.
    for (Candidate& c : candidates) weights.push_back(c.weight = CardWeight(c.level, u, v));

    struct Chosen {
        std::size_t candidate;
        std::int32_t cards;
    };
    std::vector<Chosen> chosen;
    bool stopped = false;
    // Picks the distinct units first and gives each the starting number of cards.
    for (std::size_t at : WeightedDraw::PickDistinctFromZero(weights, units, kDrawLimit, stopped))
        chosen.push_back({at, startCards});
    if (stopped) engine::log::Warning("Break");
    if (chosen.empty()) return std::nullopt;

    std::vector<std::int32_t> chosenWeights;
    std::int32_t total = 0;
    for (const Chosen& c : chosen) {
        chosenWeights.push_back(candidates[c.candidate].weight);
        total += c.cards;
    }
    // Hands out the remaining cards one by one, by weight. With 2 units at 5 cards each and a
    // total of 20, ten more are given. A draw that hits a unit already at maxCards adds nothing
    // but still counts towards the limit, which ends the loop when all units are full.
    for (int draws = 0; total < totalCards; ++draws) {
        if (draws >= kDrawLimit) {
            engine::log::Warning("Break {}", WeightedDraw::Sum(chosenWeights));
            break;
        }
        const int pick = WeightedDraw::PickFromZero(chosenWeights);
        if (pick < 0) continue;
        Chosen& c = chosen[static_cast<std::size_t>(pick)];
        if (c.cards < maxCards) {
            ++c.cards;
            ++total;
        }
    }
    // Each chosen unit replaces the one before: the offer keeps the last.
    DailySellOffer offer;
    offer.RecordID = record.ID;
    offer.Key = candidates[chosen.back().candidate].unit;
    offer.Values = {chosen.back().cards};
    return offer;
}

// Writes the format ReadSavedDailySells expects, so both must change together. With no offer list,
// just the time is written.
void RechargeVODictionary::SaveDailySells() {
    std::string text = std::to_string(lastDailySellTime_);
    if (DailySells) {
        for (const DailySellOffer& offer : *DailySells) {
            text.append("|").append(std::to_string(offer.RecordID)).append(":").append(std::to_string(offer.Key));
            for (std::size_t i = 0; i < offer.Values.size(); ++i) {
                // A bought offer of amount 0 is written "-0", so that it reads back bought.
                const bool boughtZero = i == 0 && offer.Bought && offer.Values[0] == 0;
                text.append(":").append(boughtZero ? std::string("-0") : std::to_string(offer.Values[i]));
            }
        }
    }
    SaveObject* save = Model::TablesSave();
    if (!save) {
        engine::log::Warning("DailySell: no current save object; the daily sells are not saved");
        return;
    }
    save->DailySellState = std::move(text);
    save->Save();
}

void RechargeVODictionary::TickDailySells(const RechargeVO& offer) {
    if (DailySells) {
        for (DailySellOffer& held : *DailySells) {
            if (held.RecordID != offer.ID) continue;
            // Taking the absolute value first keeps a second call from turning the amount positive
            // again: 20 becomes -20 and stays so.
            if (!held.Values.empty()) held.Values[0] = -std::abs(held.Values[0]);
            held.Bought = true;
        }
    }
    SaveDailySells();
}

} // namespace KV
