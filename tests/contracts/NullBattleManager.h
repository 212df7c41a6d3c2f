#pragma once
#include "NullBattleBody.h"
#include "contracts/IBattleManager.h"

namespace KV::doubles {

// A battle manager that does nothing: its life cycle stays still, every query answers
// empty, zero or none. Fakes derive from it and override what their test looks at.
// While the manager still carries the roles it takes each role's answers from that
// role's null double, and its body hands out the manager itself for every role, so that
// a fake's override is what a caller meets either way.
class NullBattleManager
    : public NullUnitsOver<NullPlacementOver<
          NullModifiersOver<NullGridOver<NullWavesOver<NullMapViewOver<NullLootOver<IBattleManager>>>>>>> {
public:
    NullBattleManager() {
        body_.units = this;
        body_.placement = this;
        body_.modifiers = this;
        body_.grid = this;
        body_.waves = this;
        body_.mapView = this;
        body_.loot = this;
    }
    NullBattleManager(const NullBattleManager&) = delete;
    NullBattleManager& operator=(const NullBattleManager&) = delete;

    IBattleBody& Body() override { return body_; }
    // The run whose battle model holds this manager, as a battle model's manager joins it.
    void JoinRun(IBattleModel* run) { body_.JoinRun(run); }
    BattleManagerMode State() const override { return {}; }
    void SetState(BattleManagerMode /*mode*/) override {}
    bool IsStartFight() const override { return {}; }
    bool isRePlay() const override { return {}; }
    void isRePlay(bool /*value*/) override {}
    std::int32_t BattleDamage() const override { return {}; }
    void GameAccelerateTest() override {}
    bool isGameAccelerate() const override { return {}; }
    void ChangeGameAccelerate() override {}
    void SetGameTimeSpeed(float /*speed*/) override {}
    void Init() override {}
    void StandBy() override {}
    void Set() override {}
    void UnSet() override {}
    std::int32_t RemainAmmo() const override { return {}; }
    void RemainAmmo(std::int32_t /*value*/) override {}
    std::int32_t RemainTime() const override { return {}; }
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
    void End(bool /*isSucceed*/) override {}
    void Capitulate() override {}
    void WinProcess() override {}
    void ClearMission() override {}
    float SustainTime() const override { return {}; }
    const std::string& ObjType() const override { return ObjType_; }

protected:
    std::string ObjType_;
    NullBattleBody body_{*this};
};

} // namespace KV::doubles
