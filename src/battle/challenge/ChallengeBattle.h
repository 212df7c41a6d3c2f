#pragma once
#include "battle/field/BattleModel.h"

namespace KV {

// The battle model of the challenge mode (battle type 2): its world record is the
// challenge world of the challenge save's MapID, its manager a challenge BattleManager
// and its input controller a challenge BattleController, both from the object pool.
// Its start is the base start: the HUD's start button has checked the stamina, which
// the manager pays when the fight starts.
class ChallengeBattle : public BattleModel {
public:
    ChallengeBattle();
    ~ChallengeBattle() override;

protected:
    void SetWorldVO() override;
    void CreateManager() override;
    void ReleaseManager() override;
};

} // namespace KV
