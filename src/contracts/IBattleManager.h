#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/AssistantType.h"
#include "contracts/BattleForward.h"
#include "contracts/BattleManagerMode.h"
#include "contracts/Combater.h"
#include "contracts/FootStepsShapeType.h"
#include "contracts/IUnit.h"
#include "contracts/ITroop.h"
#include "contracts/ShadowCasterMode.h"
#include "core/collections/Delegate.h"
#include "core/collections/DoubleMap.h"
#include "core/collections/Pair.h"
#include "core/collections/TripleDictionary.h"

namespace KV {

// The manager of the running battle: its state and unit registries, placement rules
// and their save strings, configuration modifiers, building and destroying of units,
// waves, grid geometry, map view, view effects, life cycle and rewards. Everything
// outside the battle reaches it through the current battle model and never through
// a concrete class. Main thread only.
//
// Positions are world positions; a cell is (column, row); a side passed as int is a
// Combater value; a save string is a unit's save text and may be empty. Registries
// hold the units of the field, which their pools own.
class IBattleManager {
public:
    // A terrain piece: anchor cell and piece type. Registries keyed by pieces compare
    // by identity, so every holder keys with the map service's own pair objects.
    using EvaPair = Pair<glm::ivec2, std::int32_t>;
    using EvaPairPtr = std::shared_ptr<EvaPair>;
    // A unit footprint: [column][row], 1 marks a covered cell.
    using Shape = std::vector<std::vector<std::int32_t>>;
    using Cell = glm::ivec2;
    using UnitMap = std::map<std::uint64_t, IUnit*>;
    using IdList = std::vector<std::uint64_t>;
    using IdLists = std::map<std::int32_t, std::vector<std::int32_t>>;
    using SetTimesSignalAction = Delegate<std::int32_t, std::int32_t>;
    using SumSetTimesSignalAction = Delegate<std::int32_t>;
    using EffectMap = std::map<IUnit*, std::vector<AEffect*>>;
    using MassifMap = TripleDictionary<std::int32_t, std::int32_t, std::shared_ptr<Pair<std::int32_t, engine::GameObject*>>>;
    using RewardList = std::vector<std::shared_ptr<Reward>>;

    virtual ~IBattleManager() = default;

    // 1. State and unit registries.
    virtual void WeaponHero(Hero* hero) = 0;
    virtual ITroop* PlayerTroop() const = 0;
    virtual void InitPlayerTroops() = 0;
    virtual BattleManagerMode State() const = 0;
    virtual void SetState(BattleManagerMode mode) = 0;
    // The player's main camp, or none.
    virtual IUnit* Camp() const = 0;
    virtual const UnitMap& ActiveUnits() const = 0;
    virtual const UnitMap& ActiveAssistants() const = 0;
    virtual const std::map<std::uint64_t, Cell>& BuildingPositions() const = 0;
    virtual bool IsStartFight() const = 0;
    virtual bool isRePlay() const = 0;
    virtual void isRePlay(bool value) = 0;
    virtual std::int32_t BattleDamage() const = 0;
    virtual std::uint64_t HeroInstanceID() const = 0;
    virtual const IdList& staticBuildings() const = 0;
    virtual const IdList& dynamicBuildBuildings() const = 0;
    virtual const IdList& bases() const = 0;
    virtual const IdList& enemyBases() const = 0;
    virtual const IdList& walls() const = 0;
    virtual const std::map<std::int32_t, std::uint64_t>& enemyBasePointMap() const = 0;
    virtual const IdList& enemyWarriors() const = 0;
    virtual const IdList& warriors() const = 0;
    virtual const DoubleMap<std::int32_t, std::uint64_t>& delivers() const = 0;
    virtual const std::vector<std::int32_t>& HpLevelVals() const = 0;

    // 2. Deploy permissions ("TP").
    virtual const IdLists& troopsDeployPermission() const = 0;
    virtual void InitTroopsDeployPermission() = 0;
    virtual void RefreshTroopDeploySet() = 0;
    virtual void AnalysisTroopsDeployPermission() = 0;
    virtual void CodeTroopsDeployPermissionAndSave() = 0;
    // Grants (count > 0) or withdraws (count <= 0) the permission of a unit id.
    virtual void PushTroopDeployPermission(std::int32_t unitId, std::int32_t count) = 0;
    virtual bool IsUnitInPermission(std::int32_t unitId) const = 0;

    // 3. Preset components ("BC") and the placement properties they grant.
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

    // 4. Configuration modifiers ("BM"), applied to record copies before a unit is built.
    virtual const IdLists& idVOModifies() const = 0;
    virtual void AnalysisIdVOModifies() = 0;
    virtual void CodeIdVOModifiesAndSave() = 0;
    virtual void PushIdVOModifies(std::int32_t unitId, std::int32_t editId) = 0;
    virtual void RemoveIdVOModifies(std::int32_t unitId, std::int32_t editId) = 0;
    virtual const std::map<std::int32_t, IdLists>& magicTagVOModifies() const = 0;
    virtual void AnalysisMagicTagVOModifies() = 0;
    virtual void CodeMagicTagVOModifiesAndSave() = 0;
    // The modifier rows of edit group EditID for units whose magic tag matches, on side comp.
    virtual void PushMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t EditID) = 0;
    virtual void RemoveMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t oEdit) = 0;
    virtual void ModifyUnitVO(std::int32_t unitID, Combater identity, UnitVO& vo) = 0;
    virtual void ModifyBulletVO(std::int32_t unitID, Combater identity, BulletVO& vo) = 0;
    virtual void ModifySkillVO(std::int32_t unitID, Combater identity, SkillVO& vo) = 0;
    virtual void ModifyBuffVO(std::int32_t unitID, Combater identity, BuffVO& vo) = 0;
    virtual void ModifyBuffTriggerVO(std::int32_t unitID, Combater identity, BuffTriggerVO& vo) = 0;
    virtual void ModifyUnitSkillVO(std::int32_t unitID, Combater identity, UnitSkillVO& vo) = 0;

    // 5. Extra placement counts ("BUC"), costs ("BUCS") and set-time limits ("BUT").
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

    // 6. Placement permission signals: one total for all unit ids (the ids passed to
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

    // 7. Troop positions ("PT"), placement proposals and unit merging.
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

    // 8. Camera blur and bloom, footprints.
    virtual void SetCameraBlurAndBloom(std::int32_t theme) = 0;
    virtual void SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& rotation,
                              float size, float life) = 0;
    virtual void SetDisappearFoodSteps(FootStepsShapeType shapeType, std::int32_t stage, const glm::vec3& position,
                                       const glm::quat& rotation, const glm::vec3& scale, float time) = 0;
    virtual void ClearAllFootPrints() = 0;
    virtual void ReleaseAllFootPrints() = 0;

    // 9. Building and destroying units, speed-up.
    virtual ACampBase* BuildSelfBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                     const std::string& save) = 0;
    virtual void DestroyAllCamps() = 0;
    virtual void RegisterHero(Hero* hero) = 0;
    virtual void UnRegisterHero() = 0;
    virtual void HeroSkillDeliver() = 0;
    virtual IUnit* GetActiveUnitByUnitID(std::int32_t unitId) const = 0;
    virtual IUnit* GetActiveUnitByInstanceID(std::uint64_t instanceId) const = 0;
    virtual IUnit* GetActiveUnitByUniqueID(std::uint64_t uniqueId) const = 0;
    virtual AWall* BuildThirdStones(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                    const std::string& save) = 0;
    virtual ACampBase* BuildEnemyBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                      const std::string& save) = 0;
    // One spawn of the wave schedule: the spawn entry, the side and the path priority.
    virtual void BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority) = 0;
    virtual void DestroyCreature(ACreature* creature) = 0;
    virtual void DestroyAllMonsters() = 0;
    virtual ADeliverUnit* BuildOrGetDeliver(std::int32_t unitId, const glm::vec3& position, std::int32_t side) = 0;
    virtual void DestroyDeliver(ADeliverUnit* deliver) = 0;
    virtual void DestroyAllDeliver() = 0;
    virtual ACreature* BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side) = 0;
    virtual IUnit* BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                        const std::string& save, bool canBeDenied) = 0;
    virtual IUnit* BuildStaticBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                       const std::string& save) = 0;
    // Hidden and not on the grid.
    virtual IUnit* BuildBuildingNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                      const std::string& save) = 0;
    // As BuildBuildingNoSet; none when the place is not available.
    virtual IUnit* BuildAvailableBuildingOnMapNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                                   const std::string& save) = 0;
    virtual IUnit* BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t unitId, const glm::vec3& position,
                                                             std::int32_t side, const std::string& save) = 0;
    virtual void DestroyBuilding(IUnit* unit) = 0;
    virtual void GameAccelerateTest() = 0;
    virtual bool isGameAccelerate() const = 0;
    virtual void ChangeGameAccelerate() = 0;
    virtual void SetGameTimeSpeed(float speed) = 0;
    virtual void DestroyAllDynamicBuildings() = 0;
    virtual void DestroyAllStaticBuildings() = 0;
    // Anchor (-1, -1): taken from the unit's position.
    virtual void SetBuilding(IUnit* unit, std::int32_t x, std::int32_t z) = 0;
    virtual void UnSetBuilding(IUnit* unit) = 0;

    // 10. Target finder, battle visibility, deploy-area looks, assistants.
    virtual MonsterFindEnemyTaskQueue* M_targetFinder() const = 0;
    virtual void HideBattle() = 0;
    virtual void ShowBattle() = 0;
    virtual void GrayDeployArea() = 0;
    virtual void FlashDeployArea() = 0;
    virtual void InitOrRefreshAllBattleAssistants() = 0;
    virtual void ClearAllAssistants() = 0;
    virtual IUnit* GetAAssistant(Combater side, AssistantType assistantType) const = 0;

    // 11. Life cycle.
    virtual void Init() = 0;
    virtual void StandBy() = 0;
    virtual void Set() = 0;
    virtual void UnSet() = 0;
    virtual UnitTileMapManager* UnitEffectMapManager() const = 0;
    virtual std::int32_t RemainAmmo() const = 0;
    virtual void RemainAmmo(std::int32_t value) = 0;
    virtual std::int32_t RemainTime() const = 0;
    virtual void StartRecordBrokenBuildings() = 0;
    virtual void RestoreBrokenBuilding(IUnit* unit) = 0;
    virtual void SaveBrokenBuildings() = 0;
    virtual void ClearBrokenBuildings() = 0;
    virtual void RebuildBrokenBuildings() = 0;
    virtual void RecoverBrokenTowers() = 0;
    virtual void RecoverBattle() = 0;
    virtual void SaveBornPointAndMonsterGroup() = 0;
    virtual void RecoveryBornPointAndMonsterGroup() = 0;
    virtual void DeployBattleSetTroops() = 0;
    virtual void StartFight() = 0;
    virtual bool IsFightPause() const = 0;
    virtual void PauseFight() = 0;
    virtual void ContinueFight() = 0;
    virtual void DefineWinCondition() = 0;
    virtual void StartDeploy() = 0;
    virtual void RefreshTowers() = 0;
    virtual void EnTreasureBoxTreasure(std::int32_t type, std::int32_t value, const glm::vec3& position) = 0;
    virtual void End(bool isSucceed) = 0;
    virtual void Capitulate() = 0;
    virtual void WinProcess() = 0;
    // Empties the building-position and active-unit registries.
    virtual void ClearMission() = 0;
    // Seconds spent in the battle since deployment.
    virtual float SustainTime() const = 0;
    virtual const std::string& ObjType() const = 0;

    // 12. Time flick, screen flash, unit-assign markers.
    virtual void SetTimeFlix(float timeScaleTarget, const Delegate<>& endFlixAction) = 0;
    virtual void ReleaseTimeFlixCallback(const Delegate<>& endFlixAction) = 0;
    virtual void SetScreenFlush(float toValue) = 0;
    virtual void EndScreenFlush() = 0;
    virtual void RefreshUnitsAssignObject() = 0;

    // 13. Monster plan and the battlefield's closed rows.
    virtual std::int32_t CurMapPlanGroupLevel() const = 0;
    virtual std::int32_t CurMapPlanGroupID() const = 0;
    virtual const MonsterAttributeConfig* CurStageVOLevelConfig() const = 0;
    virtual const MonsterAttributeVO* GetStageMonsterAttributeVOByNodePoint(std::int32_t point) const = 0;
    // None before a plan is chosen.
    virtual const std::vector<MonsterObj>* curPlanMonsterObjs() const = 0;
    virtual void InitLevelSchedule() = 0;
    virtual void ShowMonsterPreview() = 0;
    virtual void ClearMonsterPlanPreview() = 0;
    virtual glm::vec3 curBirthPoints() const = 0;
    virtual std::int32_t upBorderCeiling() const = 0;
    virtual std::int32_t bottomModifyForbiddenBorder() const = 0;
    virtual std::int32_t upUnControlArea() const = 0;
    // Cell kind 1, 2 or 3; none when no cells are found.
    virtual std::optional<std::vector<Cell>> GetRandomEmptyLocations(std::int32_t firstColumn, std::int32_t lastColumn,
                                                                     std::int32_t firstRow, std::int32_t lastRow,
                                                                     std::int32_t kind, std::int32_t count) = 0;
    // A copy of the unit record with the stage strength of the birth point (-1 for
    // units that are not drawn monsters).
    virtual UnitVO GetUnitResetVO(std::int32_t unitId, std::int32_t point) const = 0;
    virtual void RefreshBattleCreatureAIMemoryInclude(IUnit* unit) = 0;
    virtual void ClearAllUnitBlock() = 0;

    // 14. Map view and terrain pieces.
    virtual MassifMap& Massifs() = 0;
    virtual ShadowCasterMode CurUnitShadowCasterMode() const = 0;
    virtual DoubleMap<EvaPairPtr, IUnit*>& EvaPlugUnits() = 0;
    virtual const std::vector<IUnit*>& WaterCorners() const = 0;
    virtual const std::map<EvaPairPtr, std::int32_t>& EvaPlusList() const = 0;
    // None when the field has no pieces list.
    virtual const std::vector<EvaPairPtr>* EvaList() const = 0;
    virtual void RefreshView() = 0;
    virtual void LinkMapData(std::function<void()> callback) = 0;
    virtual void ApplyMapData() = 0;
    virtual void ClearViewMap() = 0;
    virtual IUnit* BuildEvaPlusUnit(const EvaPairPtr& pair, std::int32_t unitId, bool addToRegistry) = 0;
    virtual void DestroyEvaPlusUnit(IUnit* unit) = 0;
    virtual IUnit* GetEvaPlusUnitByXY(std::int32_t x, std::int32_t y) const = 0;
    virtual EvaPairPtr GetCurEvaPair(std::int32_t x, std::int32_t y) const = 0;

    // 15. Grid geometry, build availability and path rescans.
    // Column and row of a world position; -1000, -1000 when no map is loaded.
    virtual void LocationIndex(const glm::vec3& position, std::int32_t& x, std::int32_t& z) const = 0;
    virtual float SnapMapX(float x) const = 0;
    virtual float SnapMapZ(float z) const = 0;
    virtual glm::vec3 LocationPosition(std::int32_t x, std::int32_t z) const = 0;
    virtual glm::vec3 LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const = 0;
    virtual bool InInBattle(const glm::vec3& position) const = 0;
    virtual glm::vec3 SnapMapGrid(const glm::vec3& position) const = 0;
    virtual bool IsBuildAvailableWithDeny(const glm::vec3& position, const Shape& shape) const = 0;
    virtual bool IsBuildAvailableWithNoDeny(const glm::vec3& position, const Shape& shape) const = 0;
    // Whether the monsters keep a way from their birth points to the player's end with
    // one more building of that footprint anchored at the position.
    virtual bool LeavesMonstersAWay(const glm::vec3& position, const Shape& shape) const = 0;
    virtual void SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, IUnit* unit) = 0;
    virtual void ReBuildUnitBuildAvailableWeightMap() = 0;
    virtual void SetAllUnitBuildAvailableFalse() = 0;
    virtual void SetAllUnitBuildAvailableTrue(std::int32_t x, std::int32_t z, std::int32_t width,
                                              std::int32_t depth) = 0;
    virtual void ReBuildDynamicBuildAvailableWeight() = 0;
    virtual bool IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& position,
                                                                          const Shape& shape) const = 0;
    virtual bool IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& position, const Shape& shape) const = 0;
    virtual void InitSetObjs() = 0;
    virtual void ReScanMapSetMapAndRePath(std::function<void()> action) = 0;
    virtual void SetMonsterPreviewGOPath() = 0;
    virtual void ClearMonsterPreviewGOPath() = 0;
    virtual bool isInScanningMap() const = 0;
    virtual void ReScanMapEffectPlusTowers() = 0;
    virtual void ReBuildMapEffectPlusValue() = 0;

    // 16. Save hook, effect attachments, rewards.
    virtual void SaveBattle() = 0;
    virtual const EffectMap& AttachedPosEffects() const = 0;
    virtual void AttachedPosEffects(EffectMap effects) = 0;
    virtual void AttachUnitEffectPos(IUnit* unit, AEffect* effect) = 0;
    virtual void DetachUnitEffectPosByUnit(IUnit* unit) = 0;
    virtual void DetachUnitEffectPosByEffect(AEffect* effect) = 0;
    virtual void ClearAllAttachedPosEffects() = 0;
    virtual const EffectMap& AttachedRotateEffects() const = 0;
    virtual void AttachedRotateEffects(EffectMap effects) = 0;
    virtual void AttachUnitEffectRotate(IUnit* unit, AEffect* effect) = 0;
    virtual void DetachUnitEffectRotateByUnit(IUnit* unit) = 0;
    virtual void DetachUnitEffectRotateByEffect(AEffect* effect) = 0;
    virtual void ClearAllAttachedRotateEffects() = 0;
    // The rewards of the battle just won.
    virtual RewardList& Rewards() = 0;
    virtual void Rewards(RewardList rewards) = 0;
};

} // namespace KV
