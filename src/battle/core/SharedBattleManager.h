#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/BattleBody.h"
#include "battle/core/BattleClock.h"
#include "battle/core/BattleGrid.h"
#include "battle/core/BattleMarkers.h"
#include "battle/core/BrokenBuildings.h"
#include "battle/core/ConfigModifiers.h"
#include "battle/core/DeployPermissions.h"
#include "battle/core/FieldUnits.h"
#include "battle/core/PlacementRules.h"
#include "battle/core/SaveAccess.h"
#include "battle/core/TreasureLoot.h"
#include "battle/core/TroopPositions.h"
#include "battle/core/view/BattleView.h"
#include "contracts/IBattleManager.h"
#include "core/hub/AObject.h"
#include "core/hub/qo_Timer.h"

namespace KV {

class BattleField;
class IBattleController;
class NodeTree;
struct Node;

// The part of a battle manager that every battle type has alike: the placement parts
// (deploy permissions, preset components, configuration modifiers, placement rules
// and their signals, troop positions), the view parts (camera looks, footprints,
// flicks, flashes, markers, attached effects), the map view, the read side of the
// field's registries, and the battle's life cycle: Init, the deployment's steps in
// their order, the fight clock, the save point, the broken-building record, the
// clean-up after a fight and the disposal (SharedBattleManagerLife.cpp). It is the
// pooled object the framework systems run (ManagerSystems). A manager derives from it,
// owns the field and answers Field(); where its battle type differs it sets the
// Lifecycle rules and answers the hooks (the world's life-bar levels, the time-out,
// the per-fight latches, the win test). Main thread only.
class SharedBattleManager : public AObject, public IBattleManager {
public:
    // The steps of the life cycle that differ between battle types.
    struct Lifecycle {
        // The name of the battle's save point in the store's log.
        std::string savePoint = "battle save point";
        // Init also lays out the line-up's deploy set (the controller's bench reads it
        // before the first deployment).
        bool lineUpOnInit = true;
        // A map that stands camps stands the player's cannon behind the player's end.
        bool cannonBehindCamps = true;
        // Once the path weights are rebuilt the player's bases stop blocking paths.
        bool basesWalkable = false;
        // The disposal closes the fight pages first.
        bool closePagesOnDispose = false;
        // Hiding the battle turns the main camera off, showing it turns it on again.
        bool hidesCamera = false;
        // The map's settable static buildings are built when Init's next tick runs;
        // else they are dropped.
        bool buildsSetObjects = false;
        // DeployBattleSetTroops places the saved troops again and reopens the HUD's
        // deployment; else placement happens only when the field is handed over.
        bool placesOnCall = true;
    };

    // A pooled object of the type name `objType`, under its battle type's rules.
    SharedBattleManager(std::string objType, Lifecycle lifecycle);
    ~SharedBattleManager() override;

    // Pool and framework hooks.
    const std::string& ObjType() const override;
    IBattleBody& Body() override { return *body_; }
    // The run whose battle model took this manager: its fights belong to that run.
    void JoinRun(IBattleModel* run) { body_->JoinRun(run); }
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    void OnAwake();
    void OnUpdate();
    void OnAppPause();
    void OnDispose() override;

    // The battle's save point: rewards into the current node, node tree, records and
    // save object (and the run bag outside Playing and Finish), in one store transaction.
    void SaveData();
    // The steps that run on later timer ticks: after Init, after the deployment's
    // weight rebuild, and the merge that hands the field to the controller.
    void OnInited();
    void MapWeightReBuildCallback();
    void CombineBattleObject();
    BattleClock& Clock() { return clock_; }
    TreasureLoot& Loot() { return loot_; }
    BrokenBuildings& Broken() { return broken_; }
    // The battle's win test (the field asks it after every removal).
    virtual bool WinTest() const = 0;

    // The life cycle every battle runs alike.
    void HideBattle() override;
    void ShowBattle() override;
    void InitSetObjs() override;
    void DeployBattleSetTroops() override;
    IUnit* Camp() const override;
    MonsterFindEnemyTaskQueue* M_targetFinder() const override;
    void SaveBattle() override;
    void Init() override;
    void StandBy() override;
    void Set() override;
    void UnSet() override;
    void StartDeploy() override;
    void RefreshTowers() override;
    void PauseFight() override;
    void ContinueFight() override;
    void ClearMission() override;
    std::int32_t RemainAmmo() const override;
    void RemainAmmo(std::int32_t value) override;
    std::int32_t RemainTime() const override;
    void EnTreasureBoxTreasure(std::int32_t type, std::int32_t value, const glm::vec3& position) override;
    // The broken-building record: opened at deployment, closed when the fight stops.
    void StartRecordBrokenBuildings() override;
    void RestoreBrokenBuilding(IUnit* unit) override;
    void SaveBrokenBuildings() override;
    void ClearBrokenBuildings() override;
    void RebuildBrokenBuildings() override;
    void RecoverBrokenTowers() override;
    void RecoverBattle() override;

    // The field parts of the battle: units, waves, preset units, map view.
    virtual BattleField& Field() = 0;
    virtual const BattleField& Field() const = 0;

    // The battle's state and the records every manager keeps alike.
    ITroop* PlayerTroop() const override;
    void InitPlayerTroops() override;
    BattleManagerMode State() const override;
    void SetState(BattleManagerMode mode) override;
    bool IsStartFight() const override;
    bool isRePlay() const override;
    void isRePlay(bool value) override;
    const std::vector<std::int32_t>& HpLevelVals() const override;
    UnitTileMapManager* UnitEffectMapManager() const override;
    bool IsFightPause() const override;
    float SustainTime() const override;
    RewardList& Rewards() override;
    void Rewards(RewardList rewards) override;
    // The placement and view parts, for the screens and tests that read them.
    BattleGrid& Grid() { return grid_; }
    PlacementRules& Rules() { return rules_; }
    DeployPermissions& Permissions() { return permissions_; }
    TroopPositions& Positions() { return positions_; }
    BattleMarkers& Markers() { return markers_; }
    BattleView& View() { return view_; }

    void WeaponHero(Hero* hero) override;
    const UnitMap& ActiveUnits() const override;
    const UnitMap& ActiveAssistants() const override;
    const std::map<std::uint64_t, Cell>& BuildingPositions() const override;
    std::int32_t BattleDamage() const override;
    std::uint64_t HeroInstanceID() const override;
    const IdList& staticBuildings() const override;
    const IdList& dynamicBuildBuildings() const override;
    const IdList& bases() const override;
    const IdList& enemyBases() const override;
    const IdList& walls() const override;
    const std::map<std::int32_t, std::uint64_t>& enemyBasePointMap() const override;
    const IdList& enemyWarriors() const override;
    const IdList& warriors() const override;
    const DoubleMap<std::int32_t, std::uint64_t>& delivers() const override;
    void GameAccelerateTest() override;
    bool isGameAccelerate() const override;
    void ChangeGameAccelerate() override;
    void SetGameTimeSpeed(float speed) override;
    MassifMap& Massifs() override;
    DoubleMap<EvaPairPtr, IUnit*>& EvaPlugUnits() override;
    const std::vector<IUnit*>& WaterCorners() const override;
    const std::map<EvaPairPtr, std::int32_t>& EvaPlusList() const override;
    const std::vector<EvaPairPtr>* EvaList() const override;
    void RefreshView() override;
    void LinkMapData(std::function<void()> callback) override;
    void ApplyMapData() override;
    void ClearViewMap() override;
    IUnit* BuildEvaPlusUnit(const EvaPairPtr& pair, std::int32_t unitId, bool addToRegistry) override;
    void DestroyEvaPlusUnit(IUnit* unit) override;
    IUnit* GetEvaPlusUnitByXY(std::int32_t x, std::int32_t y) const override;
    EvaPairPtr GetCurEvaPair(std::int32_t x, std::int32_t y) const override;
    const IdLists& troopsDeployPermission() const override;
    void InitTroopsDeployPermission() override;
    void RefreshTroopDeploySet() override;
    void AnalysisTroopsDeployPermission() override;
    void CodeTroopsDeployPermissionAndSave() override;
    void PushTroopDeployPermission(std::int32_t unitId, std::int32_t count) override;
    bool IsUnitInPermission(std::int32_t unitId) const override;
    const IdLists& unitsPreWeaponComponents() const override;
    void AnalysisUnitsPreWeaponComponents() override;
    void CodeUnitsPreWeaponComponentsAndSave() override;
    void PushComponentToUnitPreSet(std::int32_t unitId, std::int32_t componentId) override;
    void RemoveComponentFromUnit(std::int32_t unitId, std::int32_t componentId) override;
    void ReplaceComponentFromUnit(std::int32_t unitId, std::int32_t oldComponentId,
                                          std::int32_t newComponentId) override;
    void PreSetUnitComponent(IUnit* unit) override;
    void PushComponentPreSetProperty(std::int32_t SummonAttributeID, std::int32_t value, std::int32_t id) override;
    void RemoveComponentPreSetProperty(std::int32_t SummonAttributeID, std::int32_t value,
                                               std::int32_t id) override;
    const IdLists& idVOModifies() const override;
    void AnalysisIdVOModifies() override;
    void CodeIdVOModifiesAndSave() override;
    void PushIdVOModifies(std::int32_t unitId, std::int32_t editId) override;
    void RemoveIdVOModifies(std::int32_t unitId, std::int32_t editId) override;
    const std::map<std::int32_t, IdLists>& magicTagVOModifies() const override;
    void AnalysisMagicTagVOModifies() override;
    void CodeMagicTagVOModifiesAndSave() override;
    void PushMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t EditID) override;
    void RemoveMagicTagVOModifies(std::int32_t magicTag, std::int32_t comp, std::int32_t oEdit) override;
    void ModifyUnitVO(std::int32_t unitID, Combater identity, UnitVO& vo) override;
    void ModifyBulletVO(std::int32_t unitID, Combater identity, BulletVO& vo) override;
    void ModifySkillVO(std::int32_t unitID, Combater identity, SkillVO& vo) override;
    void ModifyBuffVO(std::int32_t unitID, Combater identity, BuffVO& vo) override;
    void ModifyBuffTriggerVO(std::int32_t unitID, Combater identity, BuffTriggerVO& vo) override;
    void ModifyUnitSkillVO(std::int32_t unitID, Combater identity, UnitSkillVO& vo) override;
    const std::map<std::int32_t, std::int32_t>& unitsSetCount() const override;
    void InitUnitsSetCount() override;
    void RestUnitsSetCount() override;
    void AnalysisUnitsSetCount() override;
    void CodeUnitsSetCountAndSave() override;
    void PushUnitSetCount(std::int32_t unitId, std::int32_t amount) override;
    void RemoveUnitSetCount(std::int32_t unitId, std::int32_t amount) override;
    std::int32_t QueryUnitSetCount(std::int32_t unitId) const override;
    const std::map<std::int32_t, std::int32_t>& unitsSetCost() const override;
    void InitUnitsSetCost() override;
    void RestUnitsSetCost() override;
    void AnalysisUnitsSetCost() override;
    void CodeUnitsSetCostAndSave() override;
    void PushUnitSetCost(std::int32_t unitId, std::int32_t amount) override;
    void RemoveUnitSetCost(std::int32_t unitId, std::int32_t amount) override;
    std::int32_t QueryUnitSetCost(std::int32_t unitId) const override;
    const std::map<std::int32_t, std::int32_t>& unitsSetTimesLimit() const override;
    void InitUnitsSetTimesLimit() override;
    void ResetUnitsSetTimesLimit() override;
    void AnalysisUnitsSetTimesLimit() override;
    void CodeUnitsSetTimesLimitAndSave() override;
    void PushUnitsSetTimesLimit(std::int32_t unitId, std::int32_t amount) override;
    void RemoveUnitsSetTimesLimit(std::int32_t unitId, std::int32_t amount) override;
    void ResetUnitsSetTimesSignals() override;
    void ClearUnitsSetTimesSignals() override;
    void UpdateUnitsSignalChangeEvent() override;
    void BindSetTimesSignalAction(const SetTimesSignalAction& action) override;
    void DeBindSetTimesSignalAction(const SetTimesSignalAction& action) override;
    void BindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) override;
    bool HaveUnitInOnField() const override;
    void UnBindSumSetTimesSignalAction(const SumSetTimesSignalAction& action) override;
    void PushUnitSetPermission(std::int32_t unitId, std::int32_t amount) override;
    void SetUnitSetSeparatePermission(std::int32_t unitId, std::int32_t amount) override;
    bool RequestUnitSetPermission(std::int32_t unitId) const override;
    bool QueryUnitFirstSetPermission(std::int32_t unitId) const override;
    std::int32_t QueryUnitSetPermission(std::int32_t unitId) const override;
    bool GetUnitSetPermission(std::int32_t unitId) override;
    const std::map<std::int32_t, std::deque<std::string>>& TroopProperties() const override;
    void CodeAndSaveTroopsPositions() override;
    void RemoveTroopSetPos(std::int32_t unitId, std::int32_t x, std::int32_t z) override;
    void AddTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) override;
    void ReSetTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) override;
    bool QueryTroopSetPos(std::int32_t x, std::int32_t z, std::vector<std::int32_t>& unitIds) const override;
    void PlugComponentAtSetPos(std::int32_t componentId, std::int32_t unitId, std::int32_t x,
                                       std::int32_t z) override;
    std::deque<Cell> GetAutoSetList(std::int32_t count, const DeployAreaItem* area) override;
    std::deque<Cell> GetNewSetList(std::int32_t count, const DeployAreaItem* area) override;
    std::string CombineUnit(std::int32_t unitId, const std::string& firstSave,
                                    const std::string& secondSave) override;
    void UnViewNewSetPosition(std::int32_t unitId, std::int32_t x, std::int32_t z) override;
    void SetCameraBlurAndBloom(std::int32_t theme) override;
    void SetFoodSteps(FootStepsShapeType shapeType, const glm::vec3& position, const glm::quat& rotation,
                              float size, float life) override;
    void SetDisappearFoodSteps(FootStepsShapeType shapeType, std::int32_t stage, const glm::vec3& position,
                                       const glm::quat& rotation, const glm::vec3& scale, float time) override;
    void ClearAllFootPrints() override;
    void ReleaseAllFootPrints() override;
    void SetTimeFlix(float timeScaleTarget, const Delegate<>& endFlixAction) override;
    void ReleaseTimeFlixCallback(const Delegate<>& endFlixAction) override;
    void SetScreenFlush(float toValue) override;
    void EndScreenFlush() override;
    void RefreshUnitsAssignObject() override;
    ShadowCasterMode CurUnitShadowCasterMode() const override;
    const EffectMap& AttachedPosEffects() const override;
    void AttachedPosEffects(EffectMap effects) override;
    void AttachUnitEffectPos(IUnit* unit, AEffect* effect) override;
    void DetachUnitEffectPosByUnit(IUnit* unit) override;
    void DetachUnitEffectPosByEffect(AEffect* effect) override;
    void ClearAllAttachedPosEffects() override;
    const EffectMap& AttachedRotateEffects() const override;
    void AttachedRotateEffects(EffectMap effects) override;
    void AttachUnitEffectRotate(IUnit* unit, AEffect* effect) override;
    void DetachUnitEffectRotateByUnit(IUnit* unit) override;
    void DetachUnitEffectRotateByEffect(AEffect* effect) override;
    void ClearAllAttachedRotateEffects() override;

    // Grid: geometry, placement tests, availability maps, closed rows, deploy-area markers,
    // rescans and effect-plus towers (SharedBattleManagerGrid.cpp).
    void LocationIndex(const glm::vec3& position, std::int32_t& x, std::int32_t& z) const override;
    float SnapMapX(float x) const override;
    float SnapMapZ(float z) const override;
    glm::vec3 LocationPosition(std::int32_t x, std::int32_t z) const override;
    glm::vec3 LocationPositionGridCenter(std::int32_t x, std::int32_t z, std::int32_t type) const override;
    bool InInBattle(const glm::vec3& position) const override;
    glm::vec3 SnapMapGrid(const glm::vec3& position) const override;
    bool IsBuildAvailableWithDeny(const glm::vec3& position, const Shape& shape) const override;
    bool LeavesMonstersAWay(const glm::vec3& position, const Shape& shape) const override;
    bool IsBuildAvailableWithNoDeny(const glm::vec3& position, const Shape& shape) const override;
    void SetUnitBuildAvailable(bool available, std::int32_t x, std::int32_t z, IUnit* unit) override;
    void ReBuildUnitBuildAvailableWeightMap() override;
    void SetAllUnitBuildAvailableFalse() override;
    void SetAllUnitBuildAvailableTrue(std::int32_t x, std::int32_t z, std::int32_t width,
                                      std::int32_t depth) override;
    void ReBuildDynamicBuildAvailableWeight() override;
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMapWithNoDelay(const glm::vec3& position,
                                                                  const Shape& shape) const override;
    bool IsBuildAvailableInEnemyBaseDelayAreaWeightMap(const glm::vec3& position, const Shape& shape) const override;
    void ReScanMapSetMapAndRePath(std::function<void()> action) override;
    void SetMonsterPreviewGOPath() override;
    void ClearMonsterPreviewGOPath() override;
    bool isInScanningMap() const override;
    void ReScanMapEffectPlusTowers() override;
    void ReBuildMapEffectPlusValue() override;
    void GrayDeployArea() override;
    void FlashDeployArea() override;
    std::int32_t upBorderCeiling() const override;
    std::int32_t bottomModifyForbiddenBorder() const override;
    std::int32_t upUnControlArea() const override;
    // Field units: building, look-up, removal, assistants (SharedBattleManagerField.cpp).
    ACampBase* BuildSelfBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                             const std::string& save) override;
    void DestroyAllCamps() override;
    void RegisterHero(Hero* hero) override;
    void UnRegisterHero() override;
    void HeroSkillDeliver() override;
    IUnit* GetActiveUnitByUnitID(std::int32_t unitId) const override;
    IUnit* GetActiveUnitByInstanceID(std::uint64_t instanceId) const override;
    IUnit* GetActiveUnitByUniqueID(std::uint64_t uniqueId) const override;
    void DestroyCreature(ACreature* creature) override;
    void DestroyAllMonsters() override;
    ADeliverUnit* BuildOrGetDeliver(std::int32_t unitId, const glm::vec3& position, std::int32_t side) override;
    void DestroyDeliver(ADeliverUnit* deliver) override;
    void DestroyAllDeliver() override;
    ACreature* BuildWarrior(std::int32_t unitId, const glm::vec3& position, std::int32_t side) override;
    IUnit* BuildDynamicBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                const std::string& save, bool canBeDenied) override;
    IUnit* BuildStaticBuilding(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                               const std::string& save) override;
    IUnit* BuildBuildingNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                              const std::string& save) override;
    IUnit* BuildAvailableBuildingOnMapNoSet(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                                           const std::string& save) override;
    IUnit* BuildAvailableBuildingOnMapNoSetWithNoDeny(std::int32_t unitId, const glm::vec3& position,
                                                     std::int32_t side, const std::string& save) override;
    void DestroyBuilding(IUnit* unit) override;
    void DestroyAllDynamicBuildings() override;
    void DestroyAllStaticBuildings() override;
    void SetBuilding(IUnit* unit, std::int32_t x, std::int32_t z) override;
    void UnSetBuilding(IUnit* unit) override;
    void InitOrRefreshAllBattleAssistants() override;
    void ClearAllAssistants() override;
    IUnit* GetAAssistant(Combater side, AssistantType assistantType) const override;
    void RefreshBattleCreatureAIMemoryInclude(IUnit* unit) override;
    void ClearAllUnitBlock() override;
    // Waves: the monster plan and the monsters' strength.
    void SaveBornPointAndMonsterGroup() override;
    void RecoveryBornPointAndMonsterGroup() override;
    std::int32_t CurMapPlanGroupLevel() const override;
    std::int32_t CurMapPlanGroupID() const override;
    const MonsterAttributeConfig* CurStageVOLevelConfig() const override;
    const MonsterAttributeVO* GetStageMonsterAttributeVOByNodePoint(std::int32_t point) const override;
    const std::vector<MonsterObj>* curPlanMonsterObjs() const override;
    void InitLevelSchedule() override;
    void ShowMonsterPreview() override;
    void ClearMonsterPlanPreview() override;
    glm::vec3 curBirthPoints() const override;
    std::optional<std::vector<Cell>> GetRandomEmptyLocations(std::int32_t firstColumn, std::int32_t lastColumn,
                                                             std::int32_t firstRow, std::int32_t lastRow,
                                                             std::int32_t kind, std::int32_t count) override;
    UnitVO GetUnitResetVO(std::int32_t unitId, std::int32_t point) const override;
    // Spawning: preset stones, enemy bases, monsters.
    AWall* BuildThirdStones(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                            const std::string& save) override;
    ACampBase* BuildEnemyBase(std::int32_t unitId, const glm::vec3& position, std::int32_t side,
                              const std::string& save) override;
    void BuildEnemyWarrior(const MonsterObj& monster, std::int32_t side, std::int32_t priority) override;

protected:
    // The hooks of the life cycle. The world's life-bar levels of the map (Init).
    virtual std::vector<std::int32_t> WorldHpLevels(std::int32_t mapId) const = 0;
    // The fight clock ran out.
    virtual void OnTimeOver() = 0;
    // Deployment opens a new fight: the manager's latches of the last one are reset.
    virtual void ResetFightLatches() {}

    // What the field asks of every manager: the win test, the HUD's camp life and
    // speed-up button.
    FieldUnits::Hooks SharedFieldHooks();
    // The deployment's steps, in order: the map's data linked, the field laid out, the
    // path weights rebuilt, the troops and presets deployed.
    void DeploySetUp();
    void DeployAllTroops();
    // The saved or preset troops placed on the field by the controller.
    virtual void PlaceSavedTroops();
    // The fight's buff triggers on: the cannon's first, then every other unit's.
    void ActivateBuffTriggers();
    void NextRebuild();
    // The fight's objects, markers, waves, weights and cell effects torn down.
    void ClearTemp();
    // Builds the recorded broken buildings again (not placed) and returns them.
    std::vector<IUnit*> RebuiltBrokenBuildings();

    std::int32_t Tag() const;
    IBattleController* Controller() const;
    NodeTree* Tree() const;
    // The current node of the run's tree; none without a tree or a current node.
    Node* CurNode() const;
    // A callback that runs a manager's step while the manager lives.
    template <typename Manager>
    std::function<void()> WhileAlive(void (Manager::*step)()) {
        auto* self = static_cast<Manager*>(this);
        std::weak_ptr<char> alive = life_;
        return [self, alive, step] {
            if (!alive.expired()) (self->*step)();
        };
    }
    // Runs a manager's step on the next timer tick while the manager lives.
    template <typename Manager>
    void NextTick(void (Manager::*step)(), std::string name) {
        qo_Timer::NextFrameExecute(qo_Timer::Callback(WhileAlive(step), std::move(name)));
    }

    Lifecycle lifecycle_;
    std::unique_ptr<BattleBody> body_ = std::make_unique<BattleBody>(*this, nullptr, 0);
    bool active_ = false;
    SaveAccess save_;
    BattleGrid grid_;
    PlacementRules rules_;
    ConfigModifiers modifiers_;
    DeployPermissions permissions_;
    TroopPositions positions_;
    BattleMarkers markers_;
    BattleView view_{*this};

    BattleManagerMode state_ = BattleManagerMode::None;
    BattleManagerMode lastState_ = BattleManagerMode::None;
    std::vector<std::int32_t> hpLevelVals_;
    bool isStartFight_ = false;
    bool isRePlay_ = false;
    float interTimer_ = 0.f;
    RewardList rewards_;
    std::int32_t remainAmmo_ = 0;
    bool isFightPause_ = false;
    float timeScaleBeforePause_ = 1.f;
    UnitTileMapManager* cellEffects_ = nullptr;
    BattleClock clock_;
    BrokenBuildings broken_;
    TreasureLoot loot_;
    std::function<bool()> winCondition_;
    using Rebuilds = std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>>;
    std::optional<Rebuilds> toRebuildStaticBuilding_;
    std::optional<Rebuilds> toRebuildCamps_;
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

} // namespace KV
