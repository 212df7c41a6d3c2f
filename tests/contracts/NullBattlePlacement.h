#pragma once
#include <type_traits>

#include "contracts/IBattlePlacement.h"

namespace KV::doubles {

// The placement role of a battle that does nothing, for the placement rules: no
// permission, count, cost, limit or troop position. It answers over any base that
// carries the role (the role itself, or a whole manager); a fake of the role derives
// from NullBattlePlacement and overrides what its test looks at.
template <typename Base>
class NullPlacementOver : public Base {
    static_assert(std::is_base_of_v<IBattlePlacement, Base>);

public:
    using Cell = BattleRoleTypes::Cell;
    using IdLists = BattleRoleTypes::IdLists;
    using SetTimesSignalAction = BattleRoleTypes::SetTimesSignalAction;
    using SumSetTimesSignalAction = BattleRoleTypes::SumSetTimesSignalAction;

    const IdLists& troopsDeployPermission() const override { return troopsDeployPermission_; }
    void InitTroopsDeployPermission() override {}
    void RefreshTroopDeploySet() override {}
    void AnalysisTroopsDeployPermission() override {}
    void CodeTroopsDeployPermissionAndSave() override {}
    void PushTroopDeployPermission(std::int32_t /*unitId*/, std::int32_t /*count*/) override {}
    bool IsUnitInPermission(std::int32_t /*unitId*/) const override { return {}; }
    const IdLists& unitsPreWeaponComponents() const override { return unitsPreWeaponComponents_; }
    void AnalysisUnitsPreWeaponComponents() override {}
    void CodeUnitsPreWeaponComponentsAndSave() override {}
    void PushComponentToUnitPreSet(std::int32_t /*unitId*/, std::int32_t /*componentId*/) override {}
    void RemoveComponentFromUnit(std::int32_t /*unitId*/, std::int32_t /*componentId*/) override {}
    void ReplaceComponentFromUnit(std::int32_t /*unitId*/, std::int32_t /*oldComponentId*/,
                                  std::int32_t /*newComponentId*/) override {}
    void PreSetUnitComponent(IUnit* /*unit*/) override {}
    void PushComponentPreSetProperty(std::int32_t /*SummonAttributeID*/, std::int32_t /*value*/,
                                     std::int32_t /*id*/) override {}
    void RemoveComponentPreSetProperty(std::int32_t /*SummonAttributeID*/, std::int32_t /*value*/,
                                       std::int32_t /*id*/) override {}
    const std::map<std::int32_t, std::int32_t>& unitsSetCount() const override { return unitsSetCount_; }
    void InitUnitsSetCount() override {}
    void RestUnitsSetCount() override {}
    void AnalysisUnitsSetCount() override {}
    void CodeUnitsSetCountAndSave() override {}
    void PushUnitSetCount(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    void RemoveUnitSetCount(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    std::int32_t QueryUnitSetCount(std::int32_t /*unitId*/) const override { return {}; }
    const std::map<std::int32_t, std::int32_t>& unitsSetCost() const override { return unitsSetCost_; }
    void InitUnitsSetCost() override {}
    void RestUnitsSetCost() override {}
    void AnalysisUnitsSetCost() override {}
    void CodeUnitsSetCostAndSave() override {}
    void PushUnitSetCost(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    void RemoveUnitSetCost(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    std::int32_t QueryUnitSetCost(std::int32_t /*unitId*/) const override { return {}; }
    const std::map<std::int32_t, std::int32_t>& unitsSetTimesLimit() const override { return unitsSetTimesLimit_; }
    void InitUnitsSetTimesLimit() override {}
    void ResetUnitsSetTimesLimit() override {}
    void AnalysisUnitsSetTimesLimit() override {}
    void CodeUnitsSetTimesLimitAndSave() override {}
    void PushUnitsSetTimesLimit(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    void RemoveUnitsSetTimesLimit(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    void ResetUnitsSetTimesSignals() override {}
    void ClearUnitsSetTimesSignals() override {}
    void UpdateUnitsSignalChangeEvent() override {}
    void BindSetTimesSignalAction(const SetTimesSignalAction& /*action*/) override {}
    void DeBindSetTimesSignalAction(const SetTimesSignalAction& /*action*/) override {}
    void BindSumSetTimesSignalAction(const SumSetTimesSignalAction& /*action*/) override {}
    bool HaveUnitInOnField() const override { return {}; }
    void UnBindSumSetTimesSignalAction(const SumSetTimesSignalAction& /*action*/) override {}
    void PushUnitSetPermission(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    void SetUnitSetSeparatePermission(std::int32_t /*unitId*/, std::int32_t /*amount*/) override {}
    bool RequestUnitSetPermission(std::int32_t /*unitId*/) const override { return {}; }
    bool QueryUnitFirstSetPermission(std::int32_t /*unitId*/) const override { return {}; }
    std::int32_t QueryUnitSetPermission(std::int32_t /*unitId*/) const override { return {}; }
    bool GetUnitSetPermission(std::int32_t /*unitId*/) override { return {}; }
    const std::map<std::int32_t, std::deque<std::string>>& TroopProperties() const override { return TroopProperties_; }
    void CodeAndSaveTroopsPositions() override {}
    void RemoveTroopSetPos(std::int32_t /*unitId*/, std::int32_t /*x*/, std::int32_t /*z*/) override {}
    void AddTroopSetPos(IUnit* /*unit*/, std::int32_t /*x*/, std::int32_t /*z*/) override {}
    void ReSetTroopSetPos(IUnit* /*unit*/, std::int32_t /*x*/, std::int32_t /*z*/) override {}
    bool QueryTroopSetPos(std::int32_t /*x*/, std::int32_t /*z*/,
                          std::vector<std::int32_t>& /*unitIds*/) const override {
        return {};
    }
    void PlugComponentAtSetPos(std::int32_t /*componentId*/, std::int32_t /*unitId*/, std::int32_t /*x*/,
                               std::int32_t /*z*/) override {}
    std::deque<Cell> GetAutoSetList(std::int32_t /*count*/, const DeployAreaItem* /*area*/) override { return {}; }
    std::deque<Cell> GetNewSetList(std::int32_t /*count*/, const DeployAreaItem* /*area*/) override { return {}; }
    std::string CombineUnit(std::int32_t /*unitId*/, const std::string& /*firstSave*/,
                            const std::string& /*secondSave*/) override {
        return {};
    }
    void UnViewNewSetPosition(std::int32_t /*unitId*/, std::int32_t /*x*/, std::int32_t /*z*/) override {}

protected:
    IdLists troopsDeployPermission_;
    IdLists unitsPreWeaponComponents_;
    std::map<std::int32_t, std::int32_t> unitsSetCount_;
    std::map<std::int32_t, std::int32_t> unitsSetCost_;
    std::map<std::int32_t, std::int32_t> unitsSetTimesLimit_;
    std::map<std::int32_t, std::deque<std::string>> TroopProperties_;
};

using NullBattlePlacement = NullPlacementOver<IBattlePlacement>;

} // namespace KV::doubles
