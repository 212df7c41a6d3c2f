#pragma once
#include "contracts/BattleRoleTypes.h"

namespace KV {

// The player's placement rules and their save strings: deploy permissions, preset
// components, extra placement counts, costs and set-time limits, the placement
// permission signals, troop positions, placement proposals and unit merging. Main thread only.
class IBattlePlacement : public BattleRoleTypes {
public:
    virtual ~IBattlePlacement() = default;

    // Deploy permissions ("TP").
    virtual const IdLists& troopsDeployPermission() const = 0;
    virtual void InitTroopsDeployPermission() = 0;
    virtual void RefreshTroopDeploySet() = 0;
    virtual void AnalysisTroopsDeployPermission() = 0;
    virtual void CodeTroopsDeployPermissionAndSave() = 0;
    // Grants (count > 0) or withdraws (count <= 0) the permission of a unit id.
    virtual void PushTroopDeployPermission(std::int32_t unitId, std::int32_t count) = 0;
    virtual bool IsUnitInPermission(std::int32_t unitId) const = 0;

    // Preset components ("BC") and the placement properties they grant.
    virtual const IdLists& unitsPreWeaponComponents() const = 0;
    virtual void AnalysisUnitsPreWeaponComponents() = 0;
    virtual void CodeUnitsPreWeaponComponentsAndSave() = 0;
    virtual void PushComponentToUnitPreSet(std::int32_t unitId, std::int32_t componentId) = 0;
    virtual void RemoveComponentFromUnit(std::int32_t unitId, std::int32_t componentId) = 0;
    virtual void ReplaceComponentFromUnit(std::int32_t unitId, std::int32_t oldComponentId,
                                          std::int32_t newComponentId) = 0;
    virtual void PreSetUnitComponent(IUnit* unit) = 0;
    // SummonAttributeID: 1 extra cost, 2 extra count, 3 extra placement times.
    virtual void PushComponentPreSetProperty(std::int32_t SummonAttributeID, std::int32_t value, std::int32_t id) = 0;
    virtual void RemoveComponentPreSetProperty(std::int32_t SummonAttributeID, std::int32_t value,
                                               std::int32_t id) = 0;

    // Extra placement counts ("BUC"), costs ("BUCS") and set-time limits ("BUT").
    virtual const std::map<std::int32_t, std::int32_t>& unitsSetCount() const = 0;
    virtual void InitUnitsSetCount() = 0;
    virtual void RestUnitsSetCount() = 0;
    virtual void AnalysisUnitsSetCount() = 0;
    virtual void CodeUnitsSetCountAndSave() = 0;
    virtual void PushUnitSetCount(std::int32_t unitId, std::int32_t amount) = 0;
    virtual void RemoveUnitSetCount(std::int32_t unitId, std::int32_t amount) = 0;
    virtual std::int32_t QueryUnitSetCount(std::int32_t unitId) const = 0;
    virtual const std::map<std::int32_t, std::int32_t>& unitsSetCost() const = 0;
    virtual void InitUnitsSetCost() = 0;
    virtual void RestUnitsSetCost() = 0;
    virtual void AnalysisUnitsSetCost() = 0;
    virtual void CodeUnitsSetCostAndSave() = 0;
    virtual void PushUnitSetCost(std::int32_t unitId, std::int32_t amount) = 0;
    virtual void RemoveUnitSetCost(std::int32_t unitId, std::int32_t amount) = 0;
    virtual std::int32_t QueryUnitSetCost(std::int32_t unitId) const = 0;
    virtual const std::map<std::int32_t, std::int32_t>& unitsSetTimesLimit() const = 0;
    virtual void InitUnitsSetTimesLimit() = 0;
    virtual void ResetUnitsSetTimesLimit() = 0;
    virtual void AnalysisUnitsSetTimesLimit() = 0;
    virtual void CodeUnitsSetTimesLimitAndSave() = 0;
    virtual void PushUnitsSetTimesLimit(std::int32_t unitId, std::int32_t amount) = 0;
    virtual void RemoveUnitsSetTimesLimit(std::int32_t unitId, std::int32_t amount) = 0;
    // these operations are accepted and ignored).

    // Placement permission signals: one total for all unit ids (the ids passed to
    // these operations are accepted and ignored).
    virtual void ResetUnitsSetTimesSignals() = 0;
    virtual void ClearUnitsSetTimesSignals() = 0;
    virtual void UpdateUnitsSignalChangeEvent() = 0;
    // Per-unit listeners take (unit id, value); total listeners take the total.
    virtual void BindSetTimesSignalAction(const SetTimesSignalAction& action) = 0;
    virtual void DeBindSetTimesSignalAction(const SetTimesSignalAction& action) = 0;
    virtual void BindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) = 0;
    virtual bool HaveUnitInOnField() const = 0;
    virtual void UnBindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) = 0;
    virtual void PushUnitSetPermission(std::int32_t unitId, std::int32_t amount) = 0;
    virtual void SetUnitSetSeparatePermission(std::int32_t unitId, std::int32_t amount) = 0;
    virtual bool RequestUnitSetPermission(std::int32_t unitId) const = 0;
    virtual bool QueryUnitFirstSetPermission(std::int32_t unitId) const = 0;
    virtual std::int32_t QueryUnitSetPermission(std::int32_t unitId) const = 0;
    // Takes one permission when the total is positive.
    virtual bool GetUnitSetPermission(std::int32_t unitId) = 0;

    // Troop positions ("PT"), placement proposals and unit merging.
    virtual const std::map<std::int32_t, std::deque<std::string>>& TroopProperties() const = 0;
    virtual void CodeAndSaveTroopsPositions() = 0;
    virtual void RemoveTroopSetPos(std::int32_t unitId, std::int32_t x, std::int32_t z) = 0;
    virtual void AddTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) = 0;
    virtual void ReSetTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) = 0;
    // True when troops are recorded at the cell; their unit ids are put in `unitIds`.
    virtual bool QueryTroopSetPos(std::int32_t x, std::int32_t z, std::vector<std::int32_t>& unitIds) const = 0;
    virtual void PlugComponentAtSetPos(std::int32_t componentId, std::int32_t unitId, std::int32_t x,
                                       std::int32_t z) = 0;
    // Proposed cells; `area` none means the whole field.
    virtual std::deque<Cell> GetAutoSetList(std::int32_t count, const DeployAreaItem* area) = 0;
    virtual std::deque<Cell> GetNewSetList(std::int32_t count, const DeployAreaItem* area) = 0;
    // The merged unit's save text from the save texts of the two units merged.
    virtual std::string CombineUnit(std::int32_t unitId, const std::string& firstSave,
                                    const std::string& secondSave) = 0;
    virtual void UnViewNewSetPosition(std::int32_t unitId, std::int32_t x, std::int32_t z) = 0;
};

} // namespace KV
