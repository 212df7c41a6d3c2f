#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "contracts/BattleType.h"
#include "data/store/RecordType.h"
#include "progression/run/RewardType.h"

namespace KV {

class IUnit;
class IUnitComponent;

// One bundle offered to the player at a reward point of a run (Model::Reward): an
// amount of a record, a choice among units, magics or components, or the repair of
// buildings broken in the last fight. It holds live pooled units and components on
// the player's side so that the reward page can show them, and one temporary unit
// per unit of the line-up (with its preset components) so that a component can be
// shown on the unit it is meant for. The offer owns what it holds until a Select
// hands one item over or Clear hands everything back to the pools. Main thread only.
class Reward {
public:
    using IdList = std::vector<std::int32_t>;
    using Units = std::vector<IUnit*>;
    using Components = std::vector<IUnitComponent*>;

    // Builds the offered units, components and magics from their ids (an absent list
    // stays absent). componentToSetUnitIDs[i] is the unit the i-th component of a
    // unit or hero component package is meant for.
    Reward(KV::RewardType rewardType, std::int32_t sourceID, const std::optional<IdList>& unitIDs,
           const std::optional<IdList>& componentIDs, const std::optional<IdList>& componentToSetUnitIDs,
           const std::optional<IdList>& magicIDs, RecordType rewardRecordType, std::int32_t rewardWealthValue);
    // Takes the units themselves (building repairs); no temporary units.
    Reward(KV::RewardType rewardType, Units units);
    Reward(const Reward&) = delete;
    Reward& operator=(const Reward&) = delete;

    // Fills the offer with new objects of the ids of the given ones.
    void Init(KV::RewardType rewardType, const std::optional<Units>& units, const std::optional<Components>& components,
              const std::optional<IdList>& magicIDs, RecordType rewardRecordType, std::int32_t rewardWealthValue);
    // Clears this offer and fills it like `another` (new objects; SourceID stays).
    void CopyFrom(const Reward& another);
    // The temporary unit of a line-up unit id, or none.
    IUnit* GetSetUnit(std::int32_t id) const;

    // Takes a magic (the caller has added it to the run), then clears.
    void Select(std::int32_t magicId);
    // Grants the wealth amount once when the record is the offer's.
    void Select(RecordType recordType);
    // Takes a unit: a deploy permission, or the building rebuilt; then clears.
    void Select(IUnit* aUnit);
    // Hands the component to the caller, then clears.
    void Select(IUnitComponent* aProp);
    // Grants the wealth and offers every unit and component to the run bag; clears.
    void SelectAll();
    // Hands everything still held back to the pools.
    void Clear();

    // The reward roll: one offer from a drop id for a slot type; none when a package
    // collects nothing or a component package finds no target.
    static std::shared_ptr<Reward> InitRewardByRewardID(std::int32_t sourceID, std::int32_t rewardType,
                                                        RewardGetDelay rewardGetDelay);
    static std::shared_ptr<Reward> InitRewardByRewardID(std::int32_t sourceID, std::int32_t rewardType,
                                                        RewardGetDelay rewardGetDelay, BattleType battleType);
    // The roll of the reward at position `section` of the current node.
    static std::shared_ptr<Reward> InitRewardByNodeRewardSection(std::int32_t section, RewardGetDelay rewardGetDelay);

    KV::RewardType RewardType = KV::RewardType::None;
    RecordType RewardedRecordType = RecordType::None;
    std::int32_t RewardWealthValue = 0;
    std::optional<Units> RewardedUnits;
    // The drop id the offer was rolled from; 0 when it was not rolled.
    std::int32_t SourceID = 0;
    std::optional<std::map<std::int32_t, IUnit*>> AllSetTempUnits;
    std::optional<Components> RewardedUnitComponents;
    std::optional<IdList> RewardedMagics;

    // The wealth part has been granted.
    bool IsWealthTaken() const { return wealthTaken; }

private:
    void CacheTempSetCamp();

    bool wealthTaken = false;
};

} // namespace KV
