#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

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

// The manager of one normal battle: taken from the object pool when the battle flow
// sets a battle up and disposed when it leaves. It owns the battle's registries, its
// state, the placement parts and the field parts, runs deployment, the fight clock
// and the end of the fight, and writes the battle's save points. What every battle
// manager does alike comes with SharedBattleManager. Main thread only.
class BattleManagerNew : public AObject, public SharedBattleManager {
public:
    BattleManagerNew();
    ~BattleManagerNew() override;

    // Pool and framework hooks.
    bool Active() const { return active_; }
    void SetActive(bool active) { active_ = active; }
    void OnAwake();
    void OnUpdate();
    void OnAppPause();
    void OnDispose() override;

    // The manager's save point: node tree, records and save object (and the run bag
    // outside Playing and Finish), all in one store transaction.
    void SaveData();
    BattleClock& Clock() { return clock_; }
    TreasureLoot& Loot() { return loot_; }
    // The set-up steps that run on the next tick after Init, and after deployment.
    void OnInited();
    void MapWeightReBuildCallback();
    void CombineBattleObject();
    BattleField& Field() override { return field_; }
    const BattleField& Field() const override { return field_; }
    BrokenBuildings& Broken() { return broken_; }
    // The win test of the battle: every enemy base destroyed where the map has them,
    // else no enemy creature on the field and no spawn still pending.
    bool WinTest() const;

    IUnit* Camp() const override;
    MonsterFindEnemyTaskQueue* M_targetFinder() const override;
    void HideBattle() override;
    void ShowBattle() override;
    void Init() override;
    void StandBy() override;
    void Set() override;
    void UnSet() override;
    std::int32_t RemainAmmo() const override;
    void RemainAmmo(std::int32_t value) override;
    std::int32_t RemainTime() const override;
    void StartRecordBrokenBuildings() override;
    void RestoreBrokenBuilding(IUnit* unit) override;
    void SaveBrokenBuildings() override;
    void ClearBrokenBuildings() override;
    void RebuildBrokenBuildings() override;
    void RecoverBrokenTowers() override;
    void RecoverBattle() override;
    void DeployBattleSetTroops() override;
    void StartFight() override;
    void PauseFight() override;
    void ContinueFight() override;
    void DefineWinCondition() override;
    void StartDeploy() override;
    void RefreshTowers() override;
    void EnTreasureBoxTreasure(std::int32_t type, std::int32_t value, const glm::vec3& position) override;
    void End(bool isSucceed) override;
    void Capitulate() override;
    void WinProcess() override;
    void ClearMission() override;
    const std::string& ObjType() const override;
    void InitSetObjs() override;
    void SaveBattle() override;

private:
    FieldUnits::Hooks FieldHooks();
    // What ends a fight, whatever the outcome: time back to normal, the placement
    // signals cleared, broken buildings stored, the fight's objects removed, state
    // Settlement and the fight pages closed.
    void StopFight();
    std::vector<IUnit*> RebuiltBrokenBuildings();
    void FailProcess();
    void WinUIEndCallback();
    void ClearTemp();
    void NextRebuild();
    void DeploySetUp();
    void DeployAllTroops();
    void FightStart();
    void OnClockTick(std::int32_t remain);
    void OnTimeOver();

    bool active_ = false;
    BattleClock clock_;
    BattleField field_;
    BrokenBuildings broken_;
    TreasureLoot loot_;

    // StartFight ran and its fight start waits for the next tick.
    bool fightStarting_ = false;
    std::function<bool()> winCondition_;
    std::optional<std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>>> toRebuildStaticBuilding_;
    std::optional<std::vector<std::pair<std::int32_t, std::pair<glm::vec3, std::string>>>> toRebuildCamps_;
    // The save text of each player camp when deployment began (its cached state).
    std::map<std::uint64_t, std::string> campStates_;
};

} // namespace KV
