#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/tables/framework/AConfigTable.h"
#include "data/tables/framework/FileOrderMap.h"
#include "data/tables/recharge/DailySellOffer.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/tables/recharge/RechargeVO.h"

namespace KV {

// The offers of the mall, the daily sells, the stage treasures, the farm, the
// stamina offers and the daily gifts ("/Recharge.json"). A record applies at a
// world when its World is not above it. Also rolls and keeps the day's daily
// sells, saved in the current save object's DailySellState. Once loaded it starts
// the gift service. Lookups hand out the shared records.
class RechargeVODictionary : public TConfigTable<RechargeVODictionary> {
public:
    using Records = std::vector<const RechargeVO*>;

    void OnInit() override;
    void Init(const std::string& path);

    // The first record of the type that applies at the world (with the order,
    // unless order is -1); none if absent.
    const RechargeVO* GetRechargeVo(std::int32_t world, RechargeType type, std::int32_t order) const;
    // Of the records of the offer id that apply at the world (and have the order,
    // unless -1), the one of the highest World; none if absent.
    const RechargeVO* GetRechargeVoByRechargeID(std::int32_t rechargeId, std::int32_t world, std::int32_t order) const;
    // Of the records of the type with a World from 1 up to the world (and the
    // order, unless -1), the one of the highest World; none if absent.
    const RechargeVO* GetNearestWorldRecharge(std::int32_t world, RechargeType type, std::int32_t order) const;
    // One record per Order of the type (the first met, replaced by a later one of a
    // higher World not above the world); appends the one of the order, or all in
    // order of first appearance for order -1.
    void GetAllWorldMallByType(Records& list, std::int32_t world, RechargeType type, std::int32_t order) const;
    // The daily sells of the day for DailySell (of the order, unless -1); other
    // types as GetAllWorldMallByType.
    void GetAllExecutableWorldMallByType(Records& list, std::int32_t world, RechargeType type,
                                        std::int32_t order) const;
    // Every held record of the card, equipment, fragment, coin and diamond offers.
    Records GetAllLobbyMallConfigs(std::int32_t world) const;
    // The stamina offer of the order: its first Amount, its third CostType entry
    // (adverts) and its first Price (order -1: any); 0 when absent.
    std::int32_t GetWorldStrength(std::int32_t world, std::int32_t order) const;
    std::int32_t GetWorldStrengthADCount(std::int32_t world, std::int32_t order) const;
    float GetWorldStrengthCost(std::int32_t world, std::int32_t order) const;
    // Particles of the reward fly effect for an amount of coins or diamonds.
    std::int32_t GetRechargeFLyNum(std::int32_t amount, RechargeType type, std::int32_t order) const;

    // Rebuilds the daily sells: the saved ones of today, or a new roll (saved).
    void RestructureDailySells();
    // Writes the daily sells into DailySellState and saves the save object.
    void SaveDailySells();
    // Marks the offer of the record bought (if it is one of today's) and saves.
    void TickDailySells(const RechargeVO& offer);
    // Today's offer of the record, or none.
    const DailySellOffer* GetDailySell(std::int32_t recordId) const;

    // The weight of a card-offer candidate whose cards reach `level`, among
    // candidates reaching `lowest` to `highest`.
    static std::int32_t CardWeight(std::int32_t level, std::int32_t lowest, std::int32_t highest);

    std::int64_t LastDailySellTime() const { return lastDailySellTime_; }

    FileOrderMap<RechargeVO> m_MapRechargeVO;
    // Today's offers in the order they were made; none before the first rebuild.
    std::optional<std::vector<DailySellOffer>> DailySells;

private:
    // The saved offers when they are of today and valid; false otherwise.
    bool ReadSavedDailySells(const std::string& state);
    void RollDailySells();
    std::optional<DailySellOffer> RollDropOffer(const RechargeVO& record) const;
    std::optional<DailySellOffer> RollCardOffer(const RechargeVO& record) const;
    void PutDailySell(DailySellOffer offer);

    std::int64_t lastDailySellTime_ = 0;
};

} // namespace KV
