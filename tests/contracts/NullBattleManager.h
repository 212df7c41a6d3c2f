#pragma once
#include "contracts/IBattleManager.h"
#include "data/tables/unit/UnitVO.h"

namespace KV::doubles {

// The body of a fake manager: a fixed-seed stream, its own ids, no time, and the
// manager for every role.
class ManagerBody final : public IBattleBody {
public:
    explicit ManagerBody(IBattleManager& manager) : manager_(manager) {}
    RandomStream& Random() override { return random_; }
    std::uint64_t NextUniqueId() override { return ++lastId_; }
    double Time() const override { return 0.0; }
    IBattleModel* Run() const override { return run_; }
    void JoinRun(IBattleModel* run) { run_ = run; }
    IBattleManager& Life() override { return manager_; }
    IBattleUnits& Units() override { return manager_; }
    IBattlePlacement& Placement() override { return manager_; }
    IBattleModifiers& Modifiers() override { return manager_; }
    IBattleGrid& Grid() override { return manager_; }
    IBattleWaves& Waves() override { return manager_; }
    IBattleMapView& MapView() override { return manager_; }
    IBattleLoot& Loot() override { return manager_; }

private:
    IBattleManager& manager_;
    IBattleModel* run_ = nullptr;
    RandomStream random_{1};
    std::uint64_t lastId_ = 0;
};

// A battle manager that does nothing: every query answers empty, zero or none.
// Fakes derive from it and override what their test looks at.
class NullBattleManager : public IBattleManager {
public:
    IBattleBody& Body() override { return body_; }
    // The run whose battle model holds this manager, as a battle model's manager joins it.
    void JoinRun(IBattleModel* run) { body_.JoinRun(run); }
    void WeaponHero(Hero* /*hero*/) override {}
    ITroop* PlayerTroop() const override { return {}; }
    void InitPlayerTroops() override {}
    BattleManagerMode State() const override { return {}; }
    void SetState(BattleManagerMode /*mode*/) override {}
    IUnit* Camp() const override { return {}; }
    const UnitMap& ActiveUnits() const override { return ActiveUnits_; }
    const UnitMap& ActiveAssistants() const override { return ActiveAssistants_; }
    const std::map<std::uint64_t, Cell>& BuildingPositions() const override { return BuildingPositions_; }
    bool IsStartFight() const override { return {}; }
    bool isRePlay() const override { return {}; }
    void isRePlay(bool /*value*/) override {}
    std::int32_t BattleDamage() const override { return {}; }
    std::uint64_t HeroInstanceID() const override { return {}; }
    const IdList& staticBuildings() const override { return staticBuildings_; }
    const IdList& dynamicBuildBuildings() const override { return dynamicBuildBuildings_; }
    const IdList& bases() const override { return bases_; }
    const IdList& enemyBases() const override { return enemyBases_; }
    const IdList& walls() const override { return walls_; }
    const std::map<std::int32_t, std::uint64_t>& enemyBasePointMap() const override { return enemyBasePointMap_; }
    const IdList& enemyWarriors() const override { return enemyWarriors_; }
    const IdList& warriors() const override { return warriors_; }
    const DoubleMap<std::int32_t, std::uint64_t>& delivers() const override { return delivers_; }
    const std::vector<std::int32_t>& HpLevelVals() const override { return HpLevelVals_; }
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
    const IdLists& idVOModifies() const override { return idVOModifies_; }
    void AnalysisIdVOModifies() override {}
    void CodeIdVOModifiesAndSave() override {}
    void PushIdVOModifies(std::int32_t /*unitId*/, std::int32_t /*editId*/) override {}
    void RemoveIdVOModifies(std::int32_t /*unitId*/, std::int32_t /*editId*/) override {}
    const std::map<std::int32_t, IdLists>& magicTagVOModifies() const override { return magicTagVOModifies_; }
    void AnalysisMagicTagVOModifies() override {}
    void CodeMagicTagVOModifiesAndSave() override {}
    void PushMagicTagVOModifies(std::int32_t /*magicTag*/, std::int32_t /*comp*/, std::int32_t /*EditID*/) override {}
    void RemoveMagicTagVOModifies(std::int32_t /*magicTag*/, std::int32_t /*comp*/, std::int32_t /*oEdit*/) override {}
    void ModifyUnitVO(std::int32_t /*unitID*/, Combater /*identity*/, UnitVO& /*vo*/) override {}
    void ModifyBulletVO(std::int32_t /*unitID*/, Combater /*identity*/, BulletVO& /*vo*/) override {}
    void ModifySkillVO(std::int32_t /*unitID*/, Combater /*identity*/, SkillVO& /*vo*/) override {}
    void ModifyBuffVO(std::int32_t /*unitID*/, Combater /*identity*/, BuffVO& /*vo*/) override {}
    void ModifyBuffTriggerVO(std::int32_t /*unitID*/, Combater /*identity*/, BuffTriggerVO& /*vo*/) override {}
    void ModifyUnitSkillVO(std::int32_t /*unitID*/, Combater /*identity*/, UnitSkillVO& /*vo*/) override {}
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
    void SetCameraBlurAndBloom(std::int32_t /*theme*/) override {}
    void SetFoodSteps(FootStepsShapeType /*shapeType*/, const glm::vec3& /*position*/, const glm::quat& /*rotation*/,
                      float /*size*/, float /*life*/) override {}
    void SetDisappearFoodSteps(FootStepsShapeType /*shapeType*/, std::int32_t /*stage*/, const glm::vec3& /*position*/,
                               const glm::quat& /*rotation*/, const glm::vec3& /*scale*/, float /*time*/) override {}
    void ClearAllFootPrints() override {}
    void ReleaseAllFootPrints() override {}
    ACampBase* BuildSelfBase(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                             const std::string& /*save*/) override {
        return {};
    }
    void DestroyAllCamps() override {}
    void RegisterHero(Hero* /*hero*/) override {}
    void UnRegisterHero() override {}
    void HeroSkillDeliver() override {}
    IUnit* GetActiveUnitByUnitID(std::int32_t /*unitId*/) const override { return {}; }
    IUnit* GetActiveUnitByInstanceID(std::uint64_t /*instanceId*/) const override { return {}; }
    IUnit* GetActiveUnitByUniqueID(std::uint64_t /*uniqueId*/) const override { return {}; }
    AWall* BuildThirdStones(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                            const std::string& /*save*/) override {
        return {};
    }
    ACampBase* BuildEnemyBase(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                              const std::string& /*save*/) override {
        return {};
    }
    void BuildEnemyWarrior(const MonsterObj& /*monster*/, std::int32_t /*side*/, std::int32_t /*priority*/) override {}
    void DestroyCreature(ACreature* /*creature*/) override {}
    void DestroyAllMonsters() override {}
    ADeliverUnit* BuildOrGetDeliver(std::int32_t /*unitId*/, const glm::vec3& /*position*/,
                                    std::int32_t /*side*/) override {
        return {};
    }
    void DestroyDeliver(ADeliverUnit* /*deliver*/) override {}
    void DestroyAllDeliver() override {}
    ACreature* BuildWarrior(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/) override {
        return {};
    }
    IUnit* BuildDynamicBuilding(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                                const std::string& /*save*/, bool /*canBeDenied*/) override {
        return {};
    }
    IUnit* BuildStaticBuilding(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                               const std::string& /*save*/) override {
        return {};
    }
    IUnit* BuildBuildingNoSet(std::int32_t /*unitId*/, const glm::vec3& /*position*/, std::int32_t /*side*/,
                              const std::string& /*save*/) override {
        return {};
    }
    IUnit* BuildAvailableBuildingOnMapNoSet(std::int32_t /*unitId*/, const glm::vec3& /*position*/,
                                           std::int32_t /*side*/, const std::string& /*save*/) override {
        return {};
    }
    IUnit* BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t /*unitId*/, const glm::vec3& /*position*/,
                                                     std::int32_t /*side*/, const std::string& /*save*/) override {
        return {};
    }
    void DestroyBuilding(IUnit* /*unit*/) override {}
    void GameAccelerateTest() override {}
    bool isGameAccelerate() const override { return {}; }
    void ChangeGameAccelerate() override {}
    void SetGameTimeSpeed(float /*speed*/) override {}
    void DestroyAllDynamicBuildings() override {}
    void DestroyAllStaticBuildings() override {}
    void SetBuilding(IUnit* /*unit*/, std::int32_t /*x*/, std::int32_t /*z*/) override {}
    void UnSetBuilding(IUnit* /*unit*/) override {}
    MonsterFindEnemyTaskQueue* M_targetFinder() const override { return {}; }
    void HideBattle() override {}
    void ShowBattle() override {}
    void GrayDeployArea() override {}
    void FlashDeployArea() override {}
    void InitOrRefreshAllBattleAssistants() override {}
    void ClearAllAssistants() override {}
    IUnit* GetAAssistant(Combater /*side*/, AssistantType /*assistantType*/) const override { return {}; }
    void Init() override {}
    void StandBy() override {}
    void Set() override {}
    void UnSet() override {}
    UnitTileMapManager* UnitEffectMapManager() const override { return {}; }
    std::int32_t RemainAmmo() const override { return {}; }
    void RemainAmmo(std::int32_t /*value*/) override {}
    std::int32_t RemainTime() const override { return {}; }
    void StartRecordBrokenBuildings() override {}
    void RestoreBrokenBuilding(IUnit* /*unit*/) override {}
    void SaveBrokenBuildings() override {}
    void ClearBrokenBuildings() override {}
    void RebuildBrokenBuildings() override {}
    void RecoverBrokenTowers() override {}
    void RecoverBattle() override {}
    void SaveBornPointAndMonsterGroup() override {}
    void RecoveryBornPointAndMonsterGroup() override {}
    void DeployBattleSetTroops() override {}
    void StartFight() override {}
    bool IsFightPause() const override { return {}; }
    void PauseFight() override {}
    void ContinueFight() override {}
    void DefineWinCondition() override {}
    void StartDeploy() override {}
    void RefreshTowers() override {}
    void EnTreasureBoxTreasure(std::int32_t /*type*/, std::int32_t /*value*/, const glm::vec3& /*position*/) override {}
    void End(bool /*isSucceed*/) override {}
    void Capitulate() override {}
    void WinProcess() override {}
    void ClearMission() override {}
    float SustainTime() const override { return {}; }
    const std::string& ObjType() const override { return ObjType_; }
    void SetTimeFlix(float /*timeScaleTarget*/, const Delegate<>& /*endFlixAction*/) override {}
    void ReleaseTimeFlixCallback(const Delegate<>& /*endFlixAction*/) override {}
    void SetScreenFlush(float /*toValue*/) override {}
    void EndScreenFlush() override {}
    void RefreshUnitsAssignObject() override {}
    std::int32_t CurMapPlanGroupLevel() const override { return {}; }
    std::int32_t CurMapPlanGroupID() const override { return {}; }
    const MonsterAttributeConfig* CurStageVOLevelConfig() const override { return {}; }
    const MonsterAttributeVO* GetStageMonsterAttributeVOByNodePoint(std::int32_t /*point*/) const override {
        return {};
    }
    const std::vector<MonsterObj>* curPlanMonsterObjs() const override { return {}; }
    void InitLevelSchedule() override {}
    void ShowMonsterPreview() override {}
    void ClearMonsterPlanPreview() override {}
    glm::vec3 curBirthPoints() const override { return {}; }
    std::int32_t upBorderCeiling() const override { return {}; }
    std::int32_t bottomModifyForbiddenBorder() const override { return {}; }
    std::int32_t upUnControlArea() const override { return {}; }
    std::optional<std::vector<Cell>> GetRandomEmptyLocations(std::int32_t /*firstColumn*/, std::int32_t /*lastColumn*/,
                                                             std::int32_t /*firstRow*/, std::int32_t /*lastRow*/,
                                                             std::int32_t /*kind*/, std::int32_t /*count*/) override {
        return {};
    }
    UnitVO GetUnitResetVO(std::int32_t /*unitId*/, std::int32_t /*point*/) const override { return {}; }
    void RefreshBattleCreatureAIMemoryInclude(IUnit* /*unit*/) override {}
    void ClearAllUnitBlock() override {}
    MassifMap& Massifs() override { return Massifs_; }
    ShadowCasterMode CurUnitShadowCasterMode() const override { return {}; }
    DoubleMap<EvaPairPtr, IUnit*>& EvaPlugUnits() override { return EvaPlugUnits_; }
    const std::vector<IUnit*>& WaterCorners() const override { return WaterCorners_; }
    const std::map<EvaPairPtr, std::int32_t>& EvaPlusList() const override { return EvaPlusList_; }
    const std::vector<EvaPairPtr>* EvaList() const override { return {}; }
    void RefreshView() override {}
    void LinkMapData(std::function<void()> /*callback*/) override {}
    void ApplyMapData() override {}
    void ClearViewMap() override {}
    IUnit* BuildEvaPlusUnit(const EvaPairPtr& /*pair*/, std::int32_t /*unitId*/, bool /*addToRegistry*/) override {
        return {};
    }
    void DestroyEvaPlusUnit(IUnit* /*unit*/) override {}
    IUnit* GetEvaPlusUnitByXY(std::int32_t /*x*/, std::int32_t /*y*/) const override { return {}; }
    EvaPairPtr GetCurEvaPair(std::int32_t /*x*/, std::int32_t /*y*/) const override { return {}; }
    void LocationIndex(const glm::vec3& /*position*/, std::int32_t& /*x*/, std::int32_t& /*z*/) const override {}
    float SnapMapX(float /*x*/) const override { return {}; }
    float SnapMapZ(float /*z*/) const override { return {}; }
    glm::vec3 LocationPosition(std::int32_t /*x*/, std::int32_t /*z*/) const override { return {}; }
    glm::vec3 LocationPositionGridCenter(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*type*/) const override {
        return {};
    }
    bool InInBattle(const glm::vec3& /*position*/) const override { return {}; }
    glm::vec3 SnapMapGrid(const glm::vec3& /*position*/) const override { return {}; }
    bool IsBuildAvailableWithDeny(const glm::vec3& /*position*/, const Shape& /*shape*/) const override { return {}; }
    bool LeavesMonstersAWay(const glm::vec3& /*position*/, const Shape& /*shape*/) const override { return true; }
    bool IsBuildAvailableWithNoDeny(const glm::vec3& /*position*/, const Shape& /*shape*/) const override { return {}; }
    void SetUnitBuildAvailable(bool /*available*/, std::int32_t /*x*/, std::int32_t /*z*/, IUnit* /*unit*/) override {}
    void ReBuildUnitBuildAvailableWeightMap() override {}
    void SetAllUnitBuildAvailableFalse() override {}
    void SetAllUnitBuildAvailableTrue(std::int32_t /*x*/, std::int32_t /*z*/, std::int32_t /*width*/,
                                      std::int32_t /*depth*/) override {}
    void ReBuildDynamicBuildAvailableWeight() override {}
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& /*position*/,
                                                                  const Shape& /*shape*/) const override {
        return {};
    }
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& /*position*/,
                                                       const Shape& /*shape*/) const override {
        return {};
    }
    void InitSetObjs() override {}
    void ReScanMapSetMapAndRePath(std::function<void()> /*action*/) override {}
    void SetMonsterPreviewGOPath() override {}
    void ClearMonsterPreviewGOPath() override {}
    bool isInScanningMap() const override { return {}; }
    void ReScanMapEffectPlusTowers() override {}
    void ReBuildMapEffectPlusValue() override {}
    void SaveBattle() override {}
    const EffectMap& AttachedPosEffects() const override { return AttachedPosEffects_; }
    void AttachedPosEffects(EffectMap /*effects*/) override {}
    void AttachUnitEffectPos(IUnit* /*unit*/, AEffect* /*effect*/) override {}
    void DetachUnitEffectPosByUnit(IUnit* /*unit*/) override {}
    void DetachUnitEffectPosByEffect(AEffect* /*effect*/) override {}
    void ClearAllAttachedPosEffects() override {}
    const EffectMap& AttachedRotateEffects() const override { return AttachedRotateEffects_; }
    void AttachedRotateEffects(EffectMap /*effects*/) override {}
    void AttachUnitEffectRotate(IUnit* /*unit*/, AEffect* /*effect*/) override {}
    void DetachUnitEffectRotateByUnit(IUnit* /*unit*/) override {}
    void DetachUnitEffectRotateByEffect(AEffect* /*effect*/) override {}
    void ClearAllAttachedRotateEffects() override {}
    RewardList& Rewards() override { return Rewards_; }
    void Rewards(RewardList /*rewards*/) override {}

protected:
    UnitMap ActiveUnits_;
    UnitMap ActiveAssistants_;
    std::map<std::uint64_t, Cell> BuildingPositions_;
    IdList staticBuildings_;
    IdList dynamicBuildBuildings_;
    IdList bases_;
    IdList enemyBases_;
    IdList walls_;
    std::map<std::int32_t, std::uint64_t> enemyBasePointMap_;
    IdList enemyWarriors_;
    IdList warriors_;
    DoubleMap<std::int32_t, std::uint64_t> delivers_;
    std::vector<std::int32_t> HpLevelVals_;
    IdLists troopsDeployPermission_;
    IdLists unitsPreWeaponComponents_;
    IdLists idVOModifies_;
    std::map<std::int32_t, IdLists> magicTagVOModifies_;
    std::map<std::int32_t, std::int32_t> unitsSetCount_;
    std::map<std::int32_t, std::int32_t> unitsSetCost_;
    std::map<std::int32_t, std::int32_t> unitsSetTimesLimit_;
    std::map<std::int32_t, std::deque<std::string>> TroopProperties_;
    std::string ObjType_;
    ManagerBody body_{*this};
    MassifMap Massifs_;
    DoubleMap<EvaPairPtr, IUnit*> EvaPlugUnits_;
    std::vector<IUnit*> WaterCorners_;
    std::map<EvaPairPtr, std::int32_t> EvaPlusList_;
    EffectMap AttachedPosEffects_;
    EffectMap AttachedRotateEffects_;
    RewardList Rewards_;
};

} // namespace KV::doubles
