#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/hub/ASingleton.h"
#include "progression/ProgressTable.h"

namespace KV {

struct RechargeVO;

// The idle farm: from a harvest time point it accrues coins by the minute and unit
// cards (with occasional fragments from drop tables) by card steps, for at most six
// hours, into a barn that the player collects in one go. The barn lives in the table
// "Farming" (one row per Type and Id), the time point and the counts of minutes and
// card steps already put in the barn in the current save object. Time is the
// device's calendar clock (engine::WallClock). Main thread only.
class Farming : public TSingleton<Farming> {
public:
    static constexpr std::int32_t MaxFarmingTime = 21600;
    static constexpr std::int32_t SingleHarvestCoinTimeInterval = 3600;
    static inline const std::string TableName = "Farming";
    // The language table's texts of the reminder.
    static constexpr std::int32_t ReminderTitleText = 900604;
    static constexpr std::int32_t ReminderBodyText = 900605;

    // One barn entry. Type 1: a record amount (Id the record type); 2: cards of unit
    // Id; 3: drop detail Id won Value times; -g: the detail at position Id of drop
    // group g won Value times.
    struct HarvestItem {
        std::int32_t Type = 0;
        std::int32_t Id = 0;
        std::int32_t Value = 0;
        void Push(std::int32_t value) { Value += value; }
        void Set(std::int32_t value) { Value = value; }
        bool operator==(const HarvestItem&) const = default;
    };

    // Binds the application pause and continue to the reminder.
    Farming();
    // Reads the rates, the barn and the time point (see Load).
    void OnInit() override;

    std::vector<HarvestItem> HarvestBarn;
    // Whole seconds since the Unix epoch.
    std::int64_t FarmHarvestTimePoint = 0;
    std::int32_t CertainCardGetCount = 0;
    std::int32_t CertainCoinGetCount = 0;
    std::int32_t CoinGetPerHour = 100;
    std::int32_t CardGetPerHour = 3;
    // Seconds per card step; 0 until rates are read.
    std::int32_t SingleHarvestCardTimeInterval() const { return cardInterval; }

    // Seconds since the time point, 0 to MaxFarmingTime.
    std::int32_t TimeFromLastHarvest() const;
    float TimeProcess() const;
    bool isInFarming() const;
    bool isInFarmingFirstStep() const;
    bool NeedRefresh() const;
    // Tops the barn up for the time passed; saves when it changed.
    void Refresh();
    const std::vector<HarvestItem>& CheckHarvestBarn();
    // What one harvest paid: the coins of each record type (type, amount) and the unit
    // cards.
    struct Harvest {
        std::vector<std::pair<std::int32_t, std::int32_t>> records;
        std::int32_t cards = 0;
    };
    // Pays the barn out into the records, the level system and the equipment, and
    // restarts the farm at now; everything is credited and saved before this returns.
    // Unit cards without a level entry stay in the barn.
    Harvest Submit();
    void Save();
    // On pause: schedules the reminder for when the first step is done.
    void LocalNotification();
    // On continue: cancels the reminder.
    void CancelNotification();

    std::int32_t NotificationId() const { return notificationId; }

private:
    void Load();
    // Reads the rates of the mall record; false without one.
    bool ReadRates();
    void CardStep(const RechargeVO& rates);
    HarvestItem& Item(std::int32_t type, std::int32_t id);
    void SortBarn();
    // Pays one item; false when it has nowhere to go (kept in the barn).
    bool PayOut(const HarvestItem& item, std::vector<std::pair<std::int32_t, std::int32_t>>& records,
                std::int32_t& cards);
    void SaveTimePoint();
    // Moves a time point that lies in the future (the clock was set back) to now, less
    // the time already counted into the barn; whether it moved.
    bool RebaseFutureTimePoint();
    void RewriteTable();

    using Key = std::pair<std::int32_t, std::int32_t>;
    // The barn by type and id.
    std::map<Key, HarvestItem> Rows() const;
    std::int32_t cardInterval = 0;
    // The barn as it last reached the file; nothing is written before it was read.
    ProgressTable<Key, HarvestItem> table;
    // The last clearing of the table failed: the next save rewrites it whole.
    bool rewriteTable = false;
    std::int32_t notificationId = 0;
    bool warnedNoUnits = false;
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

} // namespace KV
