#pragma once
#include "contracts/IBattleBody.h"
#include "contracts/IBattleUnits.h"
#include "contracts/IBattlePlacement.h"
#include "contracts/IBattleModifiers.h"
#include "contracts/IBattleGrid.h"
#include "contracts/IBattleWaves.h"
#include "contracts/IBattleMapView.h"
#include "contracts/IBattleLoot.h"

namespace KV {

// The manager of the running battle: its life cycle, as the screens and the flows drive
// it, and the battle's body, whose roles reach the rest. Everything outside the battle
// reaches it through the current battle model and never through a concrete class. Main
// thread only.
class IBattleManager : public IBattleUnits,
                       public IBattlePlacement,
                       public IBattleModifiers,
                       public IBattleGrid,
                       public IBattleWaves,
                       public IBattleMapView,
                       public IBattleLoot {
public:
    virtual ~IBattleManager() = default;

    // The body of the fight: its random stream, ids, clock and roles.
    virtual IBattleBody& Body() = 0;

    virtual BattleManagerMode State() const = 0;
    virtual void SetState(BattleManagerMode mode) = 0;
    virtual bool IsStartFight() const = 0;
    virtual bool isRePlay() const = 0;
    virtual void isRePlay(bool value) = 0;
    virtual std::int32_t BattleDamage() const = 0;
    virtual void GameAccelerateTest() = 0;
    virtual bool isGameAccelerate() const = 0;
    virtual void ChangeGameAccelerate() = 0;
    virtual void SetGameTimeSpeed(float speed) = 0;
    virtual void Init() = 0;
    virtual void StandBy() = 0;
    virtual void Set() = 0;
    virtual void UnSet() = 0;
    virtual std::int32_t RemainAmmo() const = 0;
    virtual void RemainAmmo(std::int32_t value) = 0;
    virtual std::int32_t RemainTime() const = 0;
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
    virtual void End(bool isSucceed) = 0;
    virtual void Capitulate() = 0;
    virtual void WinProcess() = 0;
    // Empties the building-position and active-unit registries.
    virtual void ClearMission() = 0;
    // Seconds spent in the battle since deployment.
    virtual float SustainTime() const = 0;
    virtual const std::string& ObjType() const = 0;
};

} // namespace KV
