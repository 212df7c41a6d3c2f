/*
 * Turns the time since the last harvest into coins and cards, gathers them in a barn of typed
 * items and pays them out on request. Load restores the barn, the time point and the counts of
 * minutes and card steps already credited; Refresh needs these to add just what is new. Submit
 * passes the items to the records, levels and equipment, then restarts the time point and both
 * counts together. The counts and the time point go into the save object, the barn into its own
 * table. Elapsed time is capped, so a full farm stops earning until it is harvested.
 */
#include "progression/lobby/Farming.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "contracts/ILocalNotifications.h"
#include "contracts/IProgressionTables.h"
#include "contracts/Services.h"
#include "core/helpers/TimeHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/framework/WeightedDraw.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/LevelSystem.h"

namespace KV {
namespace {

// Upper bound for the random draws of one card step, so a draw that cannot reach its goal still
// ends.
constexpr int kDrawLimit = 5001;

// These reward types are the ones PayOut has a case for. A type added here without a case there
// would enter the barn and be consumed without paying anything.
bool IsFarmDrop(std::int32_t rewardType) {
    return (rewardType >= 12 && rewardType <= 15) || rewardType == 17 || rewardType == 18;
}

// False for a missing column or a value that is no 32-bit integer; out is left untouched in the
// first case and becomes 0 in the second.
bool Cell(const std::vector<DbValue>& row, std::size_t i, std::int32_t& out) {
    if (i >= row.size()) return false;
    std::optional<std::int32_t> v = row[i].ToInt32();
    out = v.value_or(0);
    return v.has_value();
}

// A position past the end of a short list reads as 0, which the card step takes as no units or no
// cards.
std::int32_t At(const std::vector<std::int32_t>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

// The offer depends on the highest world reached, so the rates can change between two refreshes of
// the same farm.
const RechargeVO* FarmRecord() {
    return Singleton<RechargeVODictionary>::Dock().GetRechargeVo(Model::SaveObject().MaxMap, RechargeType::Farming,
                                                                 -1);
}

// Clamps instead of wrapping: 100000 per piece times 30000 pieces is 3000000000, which becomes
// 2147483647 rather than a negative amount.
std::int32_t Saturated(std::int64_t v) {
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

namespace {
ProgressTable<std::pair<std::int32_t, std::int32_t>, Farming::HarvestItem>::Layout Layout() {
    return {Farming::TableName,
            {"Type", "Id", "Value"},
            {"int", "int", "int"},
            [](const Farming::HarvestItem& item) {
                // The cell order must match the column names above, and Load reads the same fields
                // back from positions 1 to 3, after the leading column.
                return DataBase::Row{item.Type, item.Id, item.Value};
            },
            [](const std::pair<std::int32_t, std::int32_t>& key) {
                // Type and Id together identify a row, so the barn may hold just one item per
                // pair; Item keeps it that way.
                return DataBase::Row{"Type", key.first, "Id", key.second};
            },
            [](const Farming::HarvestItem& a, const Farming::HarvestItem& b) { return a == b; }};
}
} // namespace

Farming::Farming() : table(Layout()) {
    OnPause = [this] { LocalNotification(); };
    OnContinue = [this] { CancelNotification(); };
}

void Farming::OnInit() {
    ASingleton::OnInit();
    // Load adds to the barn through Item, so leftovers from an earlier start would mix with the
    // stored rows.
    HarvestBarn.clear();
    Load();
}

// ---------------------------------------------------------------- time

std::int32_t Farming::TimeFromLastHarvest() const {
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    // A stored point far in the past is a full farm (the difference would overflow).
    if (FarmHarvestTimePoint <= now - MaxFarmingTime) return MaxFarmingTime;
    // A time point in the future gives 0 here, never a negative time.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(now - FarmHarvestTimePoint, 0, MaxFarmingTime));
}

float Farming::TimeProcess() const { return static_cast<float>(TimeFromLastHarvest()) / MaxFarmingTime; }

bool Farming::isInFarming() const { return TimeFromLastHarvest() < MaxFarmingTime; }

bool Farming::isInFarmingFirstStep() const { return TimeFromLastHarvest() < SingleHarvestCoinTimeInterval; }

// Makes the same comparison as Refresh without changing anything, using the card interval from the
// last ReadRates. With 1900 seconds elapsed and an interval of 900, it is true while fewer than 31
// minutes or 2 steps are credited.
bool Farming::NeedRefresh() const {
    const std::int32_t e = TimeFromLastHarvest();
    const std::int32_t steps = cardInterval > 0 ? e / cardInterval : 0;
    return CertainCoinGetCount < e / 60 || CertainCardGetCount < steps;
}

// ---------------------------------------------------------------- loading

bool Farming::ReadRates() {
    const RechargeVO* record = FarmRecord();
    if (!record) return false;
    const float coins = record->Price.size() > 0 ? record->Price[0] : 0.f;
    const float cards = record->Price.size() > 1 ? record->Price[1] : 0.f;
    CoinGetPerHour = static_cast<std::int32_t>(coins);
    CardGetPerHour = static_cast<std::int32_t>(cards);
    // The interval uses the unrounded rate: 2.5 cards per hour gives 1440 seconds, although
    // CardGetPerHour shows 2. An interval of 0 means no card steps, and users of it test for that
    // before dividing.
    cardInterval = cards > 0.f ? static_cast<std::int32_t>(std::floor(3600.f / cards)) : 0;
    return true;
}

void Farming::Load() {
    table.Reset();
    // The rates come before the time point because rebasing it further down needs the card
    // interval.
    if (!ReadRates()) {
        engine::log::Warning("Farming: no farm offer in the mall table for world {}; the farm keeps its default rates",
                             Model::SaveObject().MaxMap);
    }
    DataBase& db = Singleton<DataBase>::Dock();
    bool tableExisted = false;
    try {
        tableExisted = db.IsExitTable(TableName);
        if (tableExisted) {
            for (const auto& row : db.SelectFullTableData(TableName)) {
                std::int32_t type = 0, id = 0, value = 0;
                if (!Cell(row, 1, type) || !Cell(row, 2, id) || !Cell(row, 3, value)) {
                    engine::log::Error("Farming: table \"Farming\" row {} is not a barn item; skipped",
                                       row.empty() ? 0 : row[0].integer);
                    continue;
                }
                // Going through Item means a second row with the same type and id updates the
                // first item instead of adding another.
                Item(type, id).Set(value);
                // Records what the file already holds, so a later Save can tell changed rows from
                // unchanged ones.
                table.Stored({type, id}, HarvestItem{type, id, value});
            }
        } else {
            table.CreateIfMissing(db);
        }
        table.Read();
    } catch (const std::exception& e) {
        // Leaves the table unreadable, which makes Save and RewriteTable return before they
        // overwrite rows that could not be read.
        table.Reset();
        engine::log::Error("Farming: cannot read table \"Farming\": {}; the farm is not written in this run", e.what());
    }

    SaveObject& save = Model::SaveObject();
    std::int64_t point = 0;
    const std::string& text = save.FarmHarvestTime;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), point);
    // The whole text must be a number: an empty text, trailing characters or a value out of range
    // all restart the farm.
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::log::Error("Farming: the harvest time \"{}\" is not a number; the farm starts again now", text);
        point = 0;
    }
    // Zero stands for a farm that has not started yet, so a stored 0 starts it now without an
    // error.
    if (point != 0) {
        FarmHarvestTimePoint = point;
        CertainCoinGetCount = save.FarmCertainCount;
        CertainCardGetCount = save.FarmCertainCardCount;
        if (tableExisted && !HarvestBarn.empty()) SortBarn();
        // Must follow the restored counts, since they decide how far back the new time point is
        // placed.
        if (RebaseFutureTimePoint()) SaveTimePoint();
        return;
    }
    FarmHarvestTimePoint = TimeHelper::ClientNowSeconds();
    CertainCoinGetCount = 0;
    CertainCardGetCount = 0;
    Save();
}

// ---------------------------------------------------------------- refresh

bool Farming::RebaseFutureTimePoint() {
    const std::int64_t now = TimeHelper::ClientNowSeconds();
    if (FarmHarvestTimePoint <= now) return false;
    // The time point was set while the clock ran ahead. Left as it is the farm would
    // stand still until that date; it goes on from now, the time already counted
    // into the barn kept counted.
    const std::int64_t counted =
        std::max<std::int64_t>(std::int64_t{CertainCoinGetCount} * 60,
                               std::int64_t{CertainCardGetCount} * std::max(cardInterval, 0));
    const std::int64_t rebased = now - std::min<std::int64_t>(counted, MaxFarmingTime);
    engine::log::Warning("Farming: the harvest time point lies {} s in the future; the farm goes on from now",
                         FarmHarvestTimePoint - now);
    FarmHarvestTimePoint = rebased;
    return true;
}

void Farming::Refresh() {
    // A future time point would give an elapsed time of 0, so it is corrected before the time is
    // read.
    if (RebaseFutureTimePoint()) SaveTimePoint();
    const std::int32_t e = TimeFromLastHarvest();
    if (!ReadRates()) {
        engine::log::Warning("Farming: no farm offer in the mall table for world {}; nothing accrues",
                             Model::SaveObject().MaxMap);
        return;
    }
    // ReadRates has just succeeded with this same lookup, hence no null check.
    const RechargeVO& rates = *FarmRecord();
    const std::int32_t minutes = e / 60;
    const std::int32_t steps = cardInterval > 0 ? e / cardInterval : 0;
    if (CertainCoinGetCount >= minutes && CertainCardGetCount >= steps) return;
    // Each missed step is rolled separately, so a long absence gives as many independent draws as
    // regular visits would.
    while (CertainCardGetCount < steps) {
        CardStep(rates);
        ++CertainCardGetCount;
    }
    CertainCoinGetCount = minutes;
    // Coins are computed from all minutes since the harvest, not from the new ones, so rounding
    // losses do not add up: at 10 per hour, 7 minutes give 1 coin and 12 minutes give 2. For the
    // same reason the item is Set, not pushed. A changed rate applies to the whole period.
    const auto coins = static_cast<std::int32_t>(std::floor(static_cast<double>(minutes) * CoinGetPerHour / 60.0));
    if (coins > 0) Item(1, static_cast<std::int32_t>(RecordType::Coin)).Set(coins);
    if (!HarvestBarn.empty()) SortBarn();
    Save();
}

const std::vector<Farming::HarvestItem>& Farming::CheckHarvestBarn() {
    Refresh();
    return HarvestBarn;
}

// Rolls one card step into the barn. In Amount, position 0 is the number of units to choose, 1 the
// total of cards to reach, 2 the cards each chosen unit starts with and 3 the most one unit gets;
// the drop pairs follow.
void Farming::CardStep(const RechargeVO& rates) {
    const std::vector<std::int32_t>& a = rates.Amount;
    std::map<std::int32_t, std::int32_t> picks;
    const DropVODictionary& drops = Singleton<DropVODictionary>::Dock();

    // Special drops: (drop id, rolls) pairs from position 4 on.
    for (std::size_t i = 4; i + 1 < a.size(); i += 2) {
        for (std::int32_t roll = 0; roll < a[i + 1]; ++roll) {
            const DropDetailVO* detail = drops.GetOneRandomDetailVOByDropID(a[i]);
            if (!detail || !IsFarmDrop(detail->RewardType)) continue;
            // Takes the next free negative key, -1, then -2 and so on, so the same detail rolled
            // twice counts twice.
            std::int32_t key = -1;
            while (picks.count(key)) --key;
            picks[key] = detail->ID;
        }
    }

    // Unit weights: the least advanced of the open warriors weigh most.
    struct Candidate {
        std::int32_t unit;
        std::int32_t level;
        std::int32_t weight = 0;
    };
    std::vector<Candidate> candidates;
    const std::int32_t maxMap = Model::SaveObject().MaxMap;
    const auto& units = Singleton<UnitVODictionary>::Dock();
    const auto& levelUps = Singleton<LevelUpVODictionary>::Dock();
    for (const LevelEntryInfo& entry : Services::Get<IProgressionTables>().GetLevelUpList(0)) {
        const LevelUpVO* levelUp = levelUps.GetLevelUpByUidTid(entry.UnitId, entry.Type);
        if (!levelUp) continue;
        const UnitVO unit = units.GetUnitVOByID(levelUp->Value);
        if (!unit.isWarriorUnitVO() || unit.isHeroCreatureUnitVO()) continue;
        // Leaves out units whose unlock value lies beyond the highest world reached.
        if (levelUp->IfLevelUp == 1 || levelUp->UnLockValue > maxMap) continue;
        candidates.push_back({entry.UnitId, entry.CanUpgradeToLevel});
    }
    std::map<std::int32_t, std::int32_t> chosen;  // unit -> cards
    std::vector<std::size_t> order;               // chosen candidates in the order chosen
    if (candidates.empty()) {
        if (!warnedNoUnits)
            engine::log::Warning("Farming: no open unit can receive farm cards; the card steps give none");
        warnedNoUnits = true;
    } else {
        const auto [low, high] = std::minmax_element(candidates.begin(), candidates.end(),
                                                     [](const auto& x, const auto& y) { return x.level < y.level; });
        const std::int32_t lo = low->level, hi = high->level;
        std::vector<std::int32_t> weights;
        // The weight depends on where the level lies between the lowest and highest candidate. It
        // is also kept in the candidate, because the second draw uses it again.
        for (Candidate& c : candidates) weights.push_back(c.weight = RechargeVODictionary::CardWeight(c.level, lo, hi));

        const std::int32_t wanted = At(a, 0), startCards = At(a, 2);
        bool stopped = false;
        order = WeightedDraw::PickDistinctFromZero(weights, wanted, kDrawLimit, stopped);
        if (stopped) engine::log::Warning("Break");
        for (std::size_t at : order) chosen[candidates[at].unit] = startCards;

        // The starting cards count toward the total: 3 units with 2 cards each begin at 6, so a
        // total of 10 leaves 4 to draw. If the start already meets the total, the loop does not
        // run.
        std::int64_t total = 0;
        for (const auto& [unit, cards] : chosen) total += cards;
        std::vector<std::int32_t> chosenWeights;
        for (std::size_t at : order) chosenWeights.push_back(candidates[at].weight);
        const std::int32_t totalCards = At(a, 1), maxCards = At(a, 3);
        for (int draws = 0; !order.empty() && total < totalCards; ++draws) {
            // Needed when the units fill up first: 3 units with at most 5 cards can never reach a
            // total of 20, and draws landing on full units add nothing.
            if (draws >= kDrawLimit) {
                engine::log::Warning("Break {} {}", order.size(), WeightedDraw::Sum(chosenWeights));
                break;
            }
            const int pick = WeightedDraw::PickFromOne(chosenWeights);
            if (pick < 0) continue;
            // The pick is a position in order, which runs parallel to chosenWeights, and order in
            // turn holds positions in candidates. Changing one list without the other would credit
            // the wrong unit.
            std::int32_t& cards = chosen[candidates[order[static_cast<std::size_t>(pick)]].unit];
            if (cards < maxCards) {
                ++cards;
                ++total;
            }
        }
    }

    for (const auto& [unit, cards] : chosen) Item(2, unit).Push(cards);
    for (const auto& [key, detailId] : picks) {
        std::int32_t group = -1, index = -1;
        drops.GetDropGroupAndIndexBy(detailId, group, index);
        if (group < 0 || index < 0) continue;
        // The negated group marks a drop item, with the index inside the group as its id; PayOut
        // turns the sign back to find the detail.
        Item(-group, index).Push(1);
    }
}

// Finds the item or adds it with value 0. The reference points into the vector, so it must be used
// before the next call, which may move the items.
Farming::HarvestItem& Farming::Item(std::int32_t type, std::int32_t id) {
    for (HarvestItem& item : HarvestBarn)
        if (item.Type == type && item.Id == id) return item;
    return HarvestBarn.emplace_back(HarvestItem{type, id, 0});
}

void Farming::SortBarn() {
    std::stable_sort(HarvestBarn.begin(), HarvestBarn.end(), [](const HarvestItem& x, const HarvestItem& y) {
        const std::int32_t ax = std::abs(x.Type), ay = std::abs(y.Type);
        if (ax != ay) return ax < ay;
        if (x.Type != y.Type) return false;
        return x.Id < y.Id;
    });
}

// ---------------------------------------------------------------- harvest

bool Farming::PayOut(const HarvestItem& item, std::vector<std::pair<std::int32_t, std::int32_t>>& records,
                     std::int32_t& cards) {
    auto record = [&records](RecordType type, std::int64_t amount) {
        const std::int32_t value = Saturated(amount);
        if (!RecordCentre::GetRecord(type, value, 0))
            engine::log::Warning("Farming: record {} took none of {}", static_cast<int>(type), value);
        else
            records.emplace_back(static_cast<std::int32_t>(type), value);
    };
    if (item.Type == 1) {
        record(static_cast<RecordType>(item.Id), item.Value);
        return true;
    }
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    if (item.Type == 2) {
        if (!levels.GetLevelUpByID(item.Id, 0)) return false;
        levels.ChangeCard(item.Id, item.Value, 0);
        cards += item.Value;
        return true;
    }
    const DropVODictionary& drops = Singleton<DropVODictionary>::Dock();
    // Type 3 holds a detail id directly, while a negative type holds a group and an index.
    const DropDetailVO* detail = item.Type == 3 ? drops.GetDropDetailVOByID(item.Id)
                                 : item.Type < 0 ? drops.GetDropDetailVOByGroupAndIndex(-item.Type, item.Id)
                                                 : nullptr;
    if (!detail) {
        engine::log::Error("Farming: barn item {} {} names no drop detail; dropped", item.Type, item.Id);
        return true;
    }
    // Widened to 64 bits so that the products below cannot overflow before they are clamped.
    const std::int64_t times = item.Value;
    switch (detail->RewardType) {
    case 12: record(RecordType::EquipFrag0, detail->RewardValue * times); return true;
    case 13: record(RecordType::EquipFrag1, detail->RewardValue * times); return true;
    case 14: record(RecordType::EquipFrag2, detail->RewardValue * times); return true;
    case 15: record(RecordType::HeroFrag, detail->RewardValue * times); return true;
    case 17:
        if (!levels.GetLevelUpByID(detail->RewardValue, 1)) return false;
        // RewardValue names the unit and RewardValue2 the cards per piece: 3 pieces of 5 cards add
        // 15 to the entry of type 1.
        levels.ChangeCard(detail->RewardValue, Saturated(times * detail->RewardValue2), 1);
        return true;
    case 18:
        for (std::int32_t i = 0; i < item.Value; ++i)
            Singleton<EquipSystem>::Dock().PushNewWeapon(detail->RewardValue, detail->RewardValue2, 1);
        return true;
    default: return true;
    }
}

// Pays the barn as the last Refresh left it. It does not refresh by itself, and time passed since
// then earns nothing, because the time point moves to now.
Farming::Harvest Farming::Submit() {
    Harvest paid;
    if (!Singleton<RecordCentre>::Dock().IsActive()) {
        engine::log::Error("Farming: the records are not running; the harvest waits in the barn");
        return paid;
    }
    {
        // The records, the cards, the items, the emptied barn and the new time point
        // reach the file together: a harvest is never paid twice, nor lost.
        DataBase::SavePoint point("farm harvest");
        std::vector<HarvestItem> kept;
        for (const HarvestItem& item : HarvestBarn) {
            // Coin items are always paid, so what stays behind is cards, and later card steps add
            // to them.
            if (!PayOut(item, paid.records, paid.cards)) kept.push_back(item);
        }
        if (!kept.empty())
            engine::log::Warning("Farming: {} barn items name unit cards without a level entry; they stay in the barn",
                                 kept.size());
        HarvestBarn = std::move(kept);

        FarmHarvestTimePoint = TimeHelper::ClientNowSeconds();
        CertainCoinGetCount = 0;
        CertainCardGetCount = 0;
        SaveTimePoint();
        Singleton<LevelSystem>::Dock().Save();
        Singleton<EquipSystem>::Dock().Save();
        RewriteTable();
    }
    return paid;
}

// ---------------------------------------------------------------- saving

void Farming::SaveTimePoint() {
    SaveObject& save = Model::SaveObject();
    // Stored as decimal text, the form Load parses back.
    save.FarmHarvestTime = std::to_string(FarmHarvestTimePoint);
    save.FarmCertainCount = CertainCoinGetCount;
    save.FarmCertainCardCount = CertainCardGetCount;
    save.Save();
}

std::map<Farming::Key, Farming::HarvestItem> Farming::Rows() const {
    std::map<Key, HarvestItem> rows;
    for (const HarvestItem& item : HarvestBarn) rows[{item.Type, item.Id}] = item;
    return rows;
}

void Farming::RewriteTable() {
    if (!table.Readable()) return;
    std::vector<DataBase::Row> rows;
    for (const HarvestItem& item : HarvestBarn)
        rows.push_back({std::to_string(item.Type), std::to_string(item.Id), std::to_string(item.Value)});
    // The new rows become the comparison base before the write has finished; the callback below
    // covers a write that fails.
    table.StoredAll(Rows());
    // Cleared before the write starts, since done may set it again at once when an exception is
    // caught.
    rewriteTable = false;
    std::weak_ptr<int> alive = life;
    auto done = [this, alive](bool ok) {
        // The write may finish after this object is gone. The weak pointer to life tells the
        // callback so before it touches any member.
        if (ok || alive.expired()) return;
        rewriteTable = true;
    };
    try {
        DataBase& db = Singleton<DataBase>::Dock();
        table.CreateIfMissing(db);
        if (rows.empty()) db.AsyncClearTable(TableName, done);
        else db.ClearAndInsertBatchValues(TableName, rows, done);
    } catch (const std::exception& e) {
        engine::log::Error("Farming: cannot rewrite the barn: {}", e.what());
        done(false);
    }
}

void Farming::Save() {
    SaveTimePoint();
    if (!table.Readable()) return;
    // After a failed rewrite the comparison base no longer matches the file, so saving differences
    // would leave wrong rows; the whole table is written again.
    if (rewriteTable) {
        RewriteTable();
        return;
    }
    const std::map<Key, HarvestItem> rows = Rows();
    for (const auto& [key, item] : table.StoredRows())
        if (!rows.count(key)) engine::log::Debug("Farm: row {} {} removed", key.first, key.second);
    table.Save(rows);
}

// ---------------------------------------------------------------- reminder

void Farming::LocalNotification() {
    // The mask keeps the low 31 bits, so the id is not negative. Zero is reserved for no pending
    // reminder.
    notificationId = static_cast<std::int32_t>(TimeHelper::ClientNowSeconds() & 0x7fffffff);
    // Counts down to the end of the first coin interval: with an interval of 600 seconds and 200
    // elapsed, the delay is 400. Once the interval has passed it is 0.
    const std::int32_t delay = std::max(0, SingleHarvestCoinTimeInterval - TimeFromLastHarvest());
    LanguageVODictionary& texts = Singleton<LanguageVODictionary>::Dock();
    Services::Get<ILocalNotifications>().SetLocalNotification(notificationId, texts.GetLanguageByTextID(ReminderTitleText),
                               texts.GetLanguageByTextID(ReminderBodyText), delay);
}

void Farming::CancelNotification() {
    engine::log::Debug("Farm: notifications cancelled");
    if (notificationId == 0) return;
    Services::Get<ILocalNotifications>().CancelLocalNotification(notificationId);
    // Forgetting the id makes a second continue without a pause in between do nothing.
    notificationId = 0;
}

} // namespace KV
