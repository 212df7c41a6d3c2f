#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "battle/core/BattleField.h"
#include "battle/core/SharedBattleManager.h"

namespace KV {

// The manager of one normal battle: taken from the object pool when the battle flow
// sets a battle up and disposed when it leaves. The parts and the life cycle every
// battle manager shares (placement, view, map view, Init, the deployment's steps, the
// clock, the save point, the clean-up) come with SharedBattleManager; the field
// (units, waves, preset units) is its own BattleField; what it adds is the normal
// battle's fight start (on the tick after the tap), its win test and its end. Main
// thread only.
class NormalBattleManager : public SharedBattleManager {
public:
    NormalBattleManager();
    ~NormalBattleManager() override;

    BattleField& Field() override { return field_; }
    const BattleField& Field() const override { return field_; }
    // The fight start on the tick after the tap (NormalBattleManagerFight.cpp).
    void StartFight() override;
    void DefineWinCondition() override;
    // The win test of the battle: every enemy base destroyed where the map has them,
    // else no enemy creature on the field and no spawn still pending.
    bool WinTest() const override;
    // The end of a fight: win, fail and surrender (NormalBattleManagerEnd.cpp).
    void End(bool isSucceed) override;
    void Capitulate() override;
    void WinProcess() override;

private:
    std::vector<std::int32_t> WorldHpLevels(std::int32_t mapId) const override;
    void OnTimeOver() override;
    void ResetFightLatches() override { fightStarting_ = false; }

    FieldUnits::Hooks FieldHooks();
    // What ends a fight, whatever the outcome: time back to normal, the placement
    // signals cleared, broken buildings stored, the fight's objects removed, state
    // Settlement and the fight pages closed.
    void StopFight();
    void FailProcess();
    void WinUIEndCallback();
    void FightStart();

    BattleField field_;
    // StartFight ran and its fight start waits for the next tick.
    bool fightStarting_ = false;
};

} // namespace KV
