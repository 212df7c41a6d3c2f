/*
 * Builds the objects of one reward offer, hands over what the player picks and returns the rest to
 * the pools. The constructors and Init fill the lists, and CacheTempSetCamp adds one temporary
 * unit per line-up unit. The Select overloads for magics, units and components first take the
 * chosen item out of its list and then call Clear, which recycles whatever is still listed; an
 * item left in its list would be recycled along with the others. The wealth part is separate:
 * Clear leaves it alone and wealthTaken lets it be granted once.
 */
#include "progression/run/Reward.h"

#include <algorithm>

#include "contracts/IBattleManager.h"
#include "contracts/ILineUp.h"
#include "contracts/IRewardComponent.h"
#include "contracts/IRewardUnit.h"
#include "contracts/IUnit.h"
#include "contracts/IUnitComponent.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/run/RunNeighbours.h"

namespace KV {
namespace {

// Run records carry the battle type as their tag; the others carry 0.
std::int32_t RecordTag(RecordType type) {
    // The range test relies on the order of RecordType: a value inserted between BattleCampHP and
    // BattleBox gets the battle tag too, while a run record outside them must be named here.
    const auto v = static_cast<std::int32_t>(type);
    const bool run = (v >= static_cast<std::int32_t>(RecordType::BattleCampHP) &&
                      v <= static_cast<std::int32_t>(RecordType::BattleBox)) ||
                     type == RecordType::BattleMilitaryPermission || type == RecordType::BattleEnemyHp;
    return run ? RunNeighbours::BattleTag() : 0;
}

// An offered unit: built on the player's side, its scene object off.
IUnit* BuildOfferedUnit(std::int32_t unitId) {
    // A failed build comes back as null, and both callers leave it out of their list.
    IUnit* unit = RunNeighbours::BuildPlayerUnit(unitId);
    if (IRewardUnit* side = RunNeighbours::RewardSide(unit)) side->SetSceneActive(false);
    return unit;
}

// A component without a reward side stays unplanned.
void Plan(IUnitComponent* prop, std::int32_t unitId) {
    if (IRewardComponent* plan = RunNeighbours::RewardSide(prop)) plan->PlanToSetUnit(unitId);
}

// Erases the first match and does nothing for an absent list or item. A removed pointer is not
// recycled; from then on the caller answers for it.
template <typename T>
void Remove(std::optional<std::vector<T>>& list, T item) {
    if (!list) return;
    auto it = std::find(list->begin(), list->end(), item);
    if (it != list->end()) list->erase(it);
}

} // namespace

Reward::Reward(KV::RewardType rewardType, std::int32_t sourceID, const std::optional<IdList>& unitIDs,
               const std::optional<IdList>& componentIDs, const std::optional<IdList>& componentToSetUnitIDs,
               const std::optional<IdList>& magicIDs, RecordType rewardRecordType, std::int32_t rewardWealthValue)
    : RewardType(rewardType), SourceID(sourceID) {
    if (unitIDs) {
        RewardedUnits.emplace();
        for (std::int32_t id : *unitIDs)
            if (IUnit* unit = BuildOfferedUnit(id)) RewardedUnits->push_back(unit);
        CacheTempSetCamp();
    }
    if (componentIDs) {
        RewardedUnitComponents.emplace();
        // In these two packages each component has a target unit, so the temporary units are built
        // for them as well.
        const bool planned = rewardType == KV::RewardType::UnitCompPackage ||
                             rewardType == KV::RewardType::HeroCompPackage;
        for (std::size_t i = 0; i < componentIDs->size(); ++i) {
            IUnitComponent* prop = RunNeighbours::BuildComponent((*componentIDs)[i]);
            if (!prop) continue;
            if (planned) {
                // `i` counts ids, not built components, so a failed build does not shift the
                // targets. With ids {11, 12, 13} and targets {101, 102}, 12 is planned for 102
                // even if 11 fails, and 13 gets 0.
                const bool hasTarget = componentToSetUnitIDs && i < componentToSetUnitIDs->size();
                Plan(prop, hasTarget ? (*componentToSetUnitIDs)[i] : 0);
            }
            RewardedUnitComponents->push_back(prop);
        }
        if (planned) CacheTempSetCamp();
    }
    if (magicIDs) {
        RewardedMagics = *magicIDs;
        CacheTempSetCamp();
    }
    RewardedRecordType = rewardRecordType;
    RewardWealthValue = rewardWealthValue;
}

// The offer now owns these units, and Clear recycles them. AllSetTempUnits stays absent, so
// GetSetUnit finds nothing.
Reward::Reward(KV::RewardType rewardType, Units units) : RewardType(rewardType), RewardedUnits(std::move(units)) {}

// Call it on an offer that holds nothing, as CopyFrom does after Clear: emplace replaces a list
// without recycling its units, and an absent argument leaves the old list in place.
void Reward::Init(KV::RewardType rewardType, const std::optional<Units>& units,
                  const std::optional<Components>& components, const std::optional<IdList>& magicIDs,
                  RecordType rewardRecordType, std::int32_t rewardWealthValue) {
    RewardType = rewardType;
    if (units) {
        RewardedUnits.emplace();
        for (const IUnit* given : *units)
            if (given)
                if (IUnit* unit = BuildOfferedUnit(given->VO().ID)) RewardedUnits->push_back(unit);
        CacheTempSetCamp();
    }
    if (components) {
        RewardedUnitComponents.emplace();
        for (const IUnitComponent* given : *components) {
            if (!given) continue;
            IUnitComponent* prop = RunNeighbours::BuildComponent(given->ID());
            if (!prop) continue;
            const IRewardComponent* plan = RunNeighbours::RewardSide(given);
            // The target is carried over from the given component, whatever the reward type; 0
            // when it has no reward side.
            Plan(prop, plan ? plan->PlannedUnit() : 0);
            RewardedUnitComponents->push_back(prop);
        }
        CacheTempSetCamp();
    }
    if (magicIDs) {
        RewardedMagics = *magicIDs;
        CacheTempSetCamp();
    }
    RewardedRecordType = rewardRecordType;
    RewardWealthValue = rewardWealthValue;
    // The refilled offer can grant its wealth again, even when it was copied from one whose wealth
    // was taken.
    wealthTaken = false;
}

void Reward::CopyFrom(const Reward& another) {
    // Copying onto itself would let Clear destroy the very lists that Init reads next.
    if (&another == this) return;
    Clear();
    Init(another.RewardType, another.RewardedUnits, another.RewardedUnitComponents, another.RewardedMagics,
         another.RewardedRecordType, another.RewardWealthValue);
}

IUnit* Reward::GetSetUnit(std::int32_t id) const {
    if (!AllSetTempUnits) return nullptr;
    auto it = AllSetTempUnits->find(id);
    return it == AllSetTempUnits->end() ? nullptr : it->second;
}

void Reward::Select(std::int32_t magicId) {
    Remove(RewardedMagics, magicId);
    Clear();
}

void Reward::Select(RecordType recordType) {
    // A record other than the offer's returns before the flag is set, so a wrong call does not use
    // up the grant. The offer is not cleared here, and its other items can still be selected.
    if (recordType != RewardedRecordType || recordType == RecordType::None || wealthTaken) return;
    // Taken once: the page may call this again (and SelectAll after it).
    wealthTaken = true;
    RecordCentre::GetRecord(recordType, RewardWealthValue, RecordTag(recordType), 0.5f);
}

void Reward::Select(IUnit* aUnit) {
    // Null means that no unit is taken: everything held goes back.
    if (!aUnit) {
        Clear();
        return;
    }
    IBattleManager* manager = RunNeighbours::Manager();
    if (RewardType == KV::RewardType::UnitPackage) {
        if (manager) {
            manager->PushTroopDeployPermission(aUnit->VO().ID, 1);
            manager->CodeTroopsDeployPermissionAndSave();
        }
        // Taken off the list before it is recycled, or the Clear at the end would recycle it a
        // second time.
        Remove(RewardedUnits, aUnit);
        RunNeighbours::RecycleUnit(aUnit);
    } else if (RewardType == KV::RewardType::FixTower) {
        // Id, position and saved state are copied out while the offered unit is still live,
        // because the new building is made from them.
        const std::int32_t id = aUnit->VO().ID;
        const IRewardUnit* side = RunNeighbours::RewardSide(aUnit);
        const glm::vec3 position = side ? side->WorldPosition() : glm::vec3(0.f);
        const std::string save = aUnit->ToSaveValue();
        const std::int32_t player = static_cast<std::int32_t>(Combater::Player);
        if (manager) {
            // The unit's table record decides the kind of building: FunctionCamp is rebuilt as the
            // player's base, anything else as a static building.
            if (Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id).FunctionType == UnitVO::FunctionCamp)
                manager->BuildSelfBase(id, position, player, save);
            else
                manager->BuildStaticBuilding(id, position, player, save);
        }
        Remove(RewardedUnits, aUnit);
        // The building stands again as a new unit; the offered one goes back.
        RunNeighbours::RecycleUnit(aUnit);
    }
    Clear();
}

void Reward::Select(IUnitComponent* aProp) {
    // Once off the list, the component survives Clear and belongs to the caller; the others are
    // recycled.
    Remove(RewardedUnitComponents, aProp);
    Clear();
}

void Reward::SelectAll() {
    // Does nothing if the wealth was already taken, so selecting it first and then everything
    // grants it once.
    Select(RewardedRecordType);
    Model::Bag& bag = Model::BagObj();
    if (RewardedUnits) {
        Units kept;
        // A unit the bag accepts leaves the offer. A refused one stays in `kept`, so the Clear
        // below returns it to the pool; the components follow the same rule.
        for (IUnit* unit : *RewardedUnits)
            if (!unit || !bag.PushUnit(unit, true)) kept.push_back(unit);
        *RewardedUnits = std::move(kept);
    }
    if (RewardedUnitComponents) {
        Components kept;
        for (IUnitComponent* prop : *RewardedUnitComponents)
            if (!prop || !bag.PushProp(prop, true)) kept.push_back(prop);
        *RewardedUnitComponents = std::move(kept);
    }
    Clear();
}

// Resetting each list after recycling makes a second call harmless. The record type, the amount
// and wealthTaken stay, so the wealth can still be granted afterwards.
void Reward::Clear() {
    if (RewardedUnits) {
        for (IUnit* unit : *RewardedUnits) RunNeighbours::RecycleUnit(unit);
        RewardedUnits.reset();
    }
    if (RewardedUnitComponents) {
        for (IUnitComponent* prop : *RewardedUnitComponents) RunNeighbours::RecycleComponent(prop);
        RewardedUnitComponents.reset();
    }
    if (AllSetTempUnits) {
        for (auto& [id, unit] : *AllSetTempUnits) RunNeighbours::RecycleUnit(unit);
        AllSetTempUnits.reset();
    }
    RewardedMagics.reset();
}

void Reward::CacheTempSetCamp() {
    if (!AllSetTempUnits) AllSetTempUnits.emplace();
    // A fill with several lists runs this more than once, so the units of the earlier run go back
    // first. Pointers obtained from GetSetUnit before that must not be used any more.
    for (auto& [id, unit] : *AllSetTempUnits) RunNeighbours::RecycleUnit(unit);
    AllSetTempUnits->clear();
    const ILineUp* lineUp = RunNeighbours::LineUp();
    // Without a line-up the map is present but empty, and GetSetUnit returns null for each id.
    if (!lineUp) return;
    IBattleManager* manager = RunNeighbours::Manager();
    auto visit = [&](std::int32_t id) {
        // Skips the -1 of a missing hero and ids already built, so a unit named in two of the
        // lists gets one temporary unit.
        if (id < 0 || AllSetTempUnits->count(id)) return;
        IUnit* unit = RunNeighbours::BuildPlayerUnit(id);
        if (!unit) return;
        if (manager) manager->PreSetUnitComponent(unit);
        // The key is the id of the built unit, which may differ from the one asked for. If that
        // key is taken, the new unit goes back at once, since nothing else would recycle it.
        if (!AllSetTempUnits->emplace(unit->VO().ID, unit).second) RunNeighbours::RecycleUnit(unit);
    };
    visit(lineUp->HeroId());
    for (std::int32_t id : lineUp->MilitaryIds()) visit(id);
    for (std::int32_t id : lineUp->BuildingIds()) visit(id);
    for (std::int32_t id : lineUp->DeliverIds()) visit(id);
}

} // namespace KV
