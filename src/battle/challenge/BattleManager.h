#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/challenge/UnitSetPermissions.h"
#include "battle/field/BattleClock.h"
#include "battle/field/BattleField.h"
#include "battle/field/BrokenBuildings.h"
#include "battle/field/SharedBattleManager.h"
#include "battle/field/TreasureLoot.h"
#include "core/hub/AObject.h"

namespace KV {

class IBattleController;
class NodeTree;
struct Node;

// The manager of one challenge battle: taken from the object pool when the battle
// flow is entered for a challenge world and disposed when it is left. It owns the
// battle's state and lifecycle (deployment, the fight, its clock and its end) and
// composes the parts every battle manager shares: the placement parts, the view parts
// and the map view come with SharedBattleManager, the field (units, waves, preset
// units) is its own BattleField. The save is the challenge save and every battle
// record it reads or writes carries tag 2. Main thread only.
//
// Invariants: State changes only through the lifecycle operations and SetState, each
// change keeping the previous value in lastState; a fight ends once (End is latched
// until the next deployment).
class BattleManager : public AObject, public SharedBattleManager {
public:
    BattleManager();
    ~BattleManager() override;

    // Pool and framework hooks.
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
    BattleField& Field() override { return field_; }
    const BattleField& Field() const override { return field_; }
    // The win test chosen by DefineWinCondition; false while none is chosen.
    bool WinTest() const;
    // True once End ran for the current fight (until the next StartFight).
    bool Ended() const { return ended_; }

    // 1. State and registries.
    IUnit* Camp() const override;
    MonsterFindEnemyTaskQueue* M_targetFinder() const override;
    void HideBattle() override;
    void ShowBattle() override;

    // 11. Life cycle.
    void Init() override;
    void StandBy() override;
    void Set() override;
    void UnSet() override;
    void DeployBattleSetTroops() override;
    void StartFight() override;
    void PauseFight() override;
    void ContinueFight() override;
    void StartDeploy() override;
    void RefreshTowers() override;
    void ClearMission() override;
    const std::string& ObjType() const override;
    void InitSetObjs() override;

    // The end of a fight: clock, ammunition, speed-up, win, fail and surrender, loot, rewards.
    std::int32_t RemainAmmo() const override;
    void RemainAmmo(std::int32_t value) override;
    std::int32_t RemainTime() const override;
    void DefineWinCondition() override;
    void EnTreasureBoxTreasure(std::int32_t type, std::int32_t value, const glm::vec3& position) override;
    void End(bool isSucceed) override;
    void Capitulate() override;
    void WinProcess() override;
    void SaveBattle() override;

    // --- grid: geometry, deploy areas, build availability, closed rows (BattleManagerGrid.cpp) ---
    // Geometry, the placement tests and the availability maps are every battle's
    // (SharedBattleManager); the challenge grays its deploy markers only once the
    // fight has started, flashes their highlighters, and rescans only while the
    // manager is taken from the pool.
    void GrayDeployArea() override;
    void FlashDeployArea() override;
    void ReScanMapSetMapAndRePath(std::function<void()> action) override;
    // --- end grid ---

    // --- field units: building, removal, assistants, broken buildings (BattleManagerField.cpp) ---
    // Building, look-up and removal are every battle's (SharedBattleManager) under the
    // challenge's field rules (ApplyFieldRules); the broken-building record is the
    // manager's own.
    void StartRecordBrokenBuildings() override;
    void RestoreBrokenBuilding(IUnit* unit) override;
    void SaveBrokenBuildings() override;
    void ClearBrokenBuildings() override;
    void RebuildBrokenBuildings() override;
    void RecoverBrokenTowers() override;
    void RecoverBattle() override;
    // --- end field units ---

    // --- waves: the monster plan, born points, the wave schedule (BattleManagerWaves.cpp) ---
    // The plan, its sub-schedules and the monsters' strength are every battle's
    // (SharedBattleManager) under the challenge's wave rules (ApplyFieldRules).
    // --- end waves ---

    // --- spawning: map presets, stones, enemy bases, monsters (BattleManagerSpawn.cpp) ---
    // Stones, enemy bases and monsters are built as in every battle (SharedBattleManager).
    // --- end spawning ---

    // --- placement permissions: per unit id beside the total (BattleManagerPermissions.cpp) ---
    // A placement needs a placement left in total and one of its unit id: the battle
    // starts every id of the line-up at its times limit, and the controller's entry
    // into deployment sets the ids of the world's and the node's soldier limits. The
    // per-unit listeners hear (unit id, placements of it left).
    const UnitSetPermissions::Entries& unitsSetTimesSignals() const { return unitPermissions_.Signals(); }
    std::int32_t UnitAllPermittedSignal() const { return unitPermissions_.Total(); }
    void ResetUnitsSetTimesSignals() override;
    void ClearUnitsSetTimesSignals() override;
    void UpdateUnitsSignalChangeEvent() override;
    void BindSetTimesSignalAction(const SetTimesSignalAction& action) override;
    void DeBindSetTimesSignalAction(const SetTimesSignalAction& action) override;
    void PushUnitSetPermission(std::int32_t unitId, std::int32_t amount) override;
    void SetUnitSetSeparatePermission(std::int32_t unitId, std::int32_t amount) override;
    bool RequestUnitSetPermission(std::int32_t unitId) const override;
    bool QueryUnitFirstSetPermission(std::int32_t unitId) const override;
    std::int32_t QueryUnitSetPermission(std::int32_t unitId) const override;
    bool GetUnitSetPermission(std::int32_t unitId) override;
    // --- end placement permissions ---

    // --- troop positions and automatic deployment (BattleManagerDeploy.cpp) ---
    // Each deployment places one troop per occurrence of a unit id in the line-up's
    // sequence on the first saved cell of that id ("PT"); the first battle of a run,
    // with nothing saved, takes proposed cells of the first deploy area for as many
    // troops as placements are left, benches the unlocked troops the cells do not
    // hold and places the rest (deliver units are never placed).
    void AnalyseTroopsPositions();
    void AutoDeployPresetUnits();
    // --- end troop positions ---

private:
    // --- grid: private helpers and parts ---
    // --- end grid ---

    // --- field units: private helpers and parts ---
    // Builds the recorded broken buildings again (not placed) and returns them.
    std::vector<IUnit*> RebuiltBrokenBuildings();
    // The rules by which the shared field parts build, count and queue in a challenge
    // battle: enemy bases counted under tag 2, the line-up's hero, deliver units armed
    // for the fight, every spawn counted (a spawn without a born area too), the speed-up
    // test after every creature's removal, presets without environment pieces whose
    // empty text empties the plans, and one sub-schedule per wave start.
    void ApplyFieldRules();
    // --- end field units ---

    // --- waves: private helpers and parts ---
    // The wave rules of ApplyFieldRules: one sub-schedule per start, groups in sequence,
    // previews in their flash look.
    void ApplyWaveRules();
    // --- end waves ---

    // --- spawning: private helpers and parts ---
    // The preset rules of ApplyFieldRules.
    void ApplyPresetRules();
    // The deployment step's plans of the map's preset bases and stones, and the
    // building of those plans when the field is deployed.
    void AnalysePresets();
    void DeployPresets();
    // --- end spawning ---

    // What the field asks of the manager: the win test, the HUD's camp life and speed-up button.
    FieldUnits::Hooks FieldHooks();
    // What ends a fight whatever the outcome: time back to normal, the placement
    // signals cleared and reset, the deploy areas shown, broken buildings stored, map
    // obstacles removed and the fight's objects torn down.
    void StopFight();
    void FailProcess();
    void WinUIEndCallback();
    void FailFallBack();
    // The node's offers, the camp repair offer and the magics' revision, then the loot.
    void BuildNodeRewards();
    void ClearTemp();
    void NextRebuild();
    void DeploySetUp();
    void DeployAllTroops();
    void OnTimeOver();
    // The fight is over with no counted player creature left (or the clock ran out):
    // a win on a bonus node, else a fail with the cause written into the node.
    void LoseOrBonusWin(std::int32_t cause);
    // The challenge world's stage number of the node in play, for the analytics texts.
    std::string StageKey() const;

    bool active_ = false;
    UnitSetPermissions unitPermissions_{rules_};
    BattleClock clock_;
    BattleField field_;
    BrokenBuildings broken_;
    TreasureLoot loot_;

    // End (or Capitulate) ran for this fight; the next deployment opens a new one.
    bool ended_ = false;
    std::function<bool()> winCondition_;
    std::optional<std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>>> toRebuildStaticBuilding_;
    std::optional<std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>>> toRebuildCamps_;
};

} // namespace KV
