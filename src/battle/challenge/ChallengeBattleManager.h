#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/challenge/UnitSetPermissions.h"
#include "battle/core/BattleField.h"
#include "battle/core/SharedBattleManager.h"

namespace KV {

// The manager of one challenge battle: taken from the object pool when the battle
// flow is entered for a challenge world and disposed when it is left. The parts and
// the life cycle every battle manager shares (placement, view, map view, Init, the
// deployment's steps, the clock, the save point, the clean-up) come with
// SharedBattleManager under the challenge's Lifecycle rules; the field (units, waves,
// preset units) is its own BattleField; what it adds is the challenge's fight start
// (its stamina paid once), its win test and its end. The save is the challenge save
// and every battle record it reads or writes carries tag 2. Main thread only.
//
// Invariants: State changes only through the lifecycle operations and SetState, each
// change keeping the previous value in lastState; a fight ends once (End is latched
// until the next deployment).
class ChallengeBattleManager : public SharedBattleManager {
public:
    ChallengeBattleManager();
    ~ChallengeBattleManager() override;

    BattleField& Field() override { return field_; }
    const BattleField& Field() const override { return field_; }

    // The fight start with its stamina paid once (ChallengeBattleManager.cpp).
    void StartFight() override;

    // The end of a fight: win test, win, fail and surrender (ChallengeBattleManagerEnd.cpp).
    void DefineWinCondition() override;
    // The win test chosen by DefineWinCondition: only during a fight that has not ended.
    bool WinTest() const override;
    void End(bool isSucceed) override;
    // True once End ran for the current fight (until the next deployment).
    bool Ended() const { return ended_; }
    void Capitulate() override;
    void WinProcess() override;

    // --- grid: deploy areas and the rescan (ChallengeBattleManagerGrid.cpp) ---
    // Geometry, the placement tests and the availability maps are every battle's
    // (SharedBattleManager); the challenge grays its deploy markers only once the
    // fight has started, flashes their highlighters, and rescans only while the
    // manager is taken from the pool.
    void GrayDeployArea() override;
    void FlashDeployArea() override;
    void ReScanMapSetMapAndRePath(std::function<void()> action) override;
    // --- end grid ---

    // --- placement permissions: per unit id beside the total (ChallengeBattleManagerPermissions.cpp) ---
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

    // --- troop positions and automatic deployment (ChallengeBattleManagerDeploy.cpp) ---
    // Each deployment places one troop per occurrence of a unit id in the line-up's
    // sequence on the first saved cell of that id ("PT"); the first battle of a run,
    // with nothing saved, takes proposed cells of the first deploy area for as many
    // troops as placements are left, benches the unlocked troops the cells do not
    // hold and places the rest (deliver units are never placed).
    void AnalyseTroopsPositions();
    void AutoDeployPresetUnits();
    // --- end troop positions ---

private:
    std::vector<std::int32_t> WorldHpLevels(std::int32_t mapId) const override;
    void OnTimeOver() override;
    void ResetFightLatches() override { ended_ = false; }
    // The challenge places its saved troops by its own positions (AnalyseTroopsPositions).
    void PlaceSavedTroops() override { AnalyseTroopsPositions(); }

    // The rules by which the shared field parts build, count and queue in a challenge
    // battle: enemy bases counted under tag 2, the line-up's hero, deliver units armed
    // for the fight, every spawn counted (a spawn without a born area too), the speed-up
    // test after every creature's removal, presets without environment pieces whose
    // empty text empties the plans, and one sub-schedule per wave start
    // (ChallengeBattleManagerField.cpp, ChallengeBattleManagerWaves.cpp, ChallengeBattleManagerSpawn.cpp).
    void ApplyFieldRules();
    void ApplyWaveRules();
    void ApplyPresetRules();

    // What the field asks of the manager: the shared hooks, and the time scale that
    // waits for a slow-motion flick's end.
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
    // The outcome's save point: the node's tree, the records and the fight's paid mark
    // cleared.
    void SaveOutcome();
    // The fight is over with no counted player creature left (or the clock ran out):
    // a win on a bonus node, else a fail with the cause written into the node.
    void LoseOrBonusWin(std::int32_t cause);
    // The challenge world's stage number of the node in play, for the analytics texts.
    std::string StageKey() const;

    UnitSetPermissions unitPermissions_{rules_};
    BattleField field_;
    // End (or Capitulate) ran for this fight; the next deployment opens a new one.
    bool ended_ = false;
};

} // namespace KV
