#pragma once
#include "battle/core/BattleModel.h"

namespace KV {

// The battle model of the normal campaign: its manager is a NormalBattleManager from the
// object pool, its start is guarded by what the player placed.
class NormalBattle : public BattleModel {
public:
    NormalBattle();
    ~NormalBattle() override;
    void Start() override;

protected:
    void SetWorldVO() override;
    void CreateManager() override;
    void ReleaseManager() override;
};

} // namespace KV
