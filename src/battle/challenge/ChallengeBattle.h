#pragma once
#include <cstdint>
#include <string>

#include "battle/core/BattleModel.h"

namespace KV {

// The battle model of the challenge mode (battle type 2): its world record is the
// challenge world of the challenge save's MapID, its manager a ChallengeBattleManager
// and its input controller a challenge BattleController, both from the object pool.
// A fight costs stamina once, paid where the controller leaves deployment (the HUD's
// start button, a troop hit or the hero's skill before the fight): the payment and the
// save's mark that the node's fight is paid reach the store in one save point, so a
// fight resumed after a kill or a Leave starts without paying again. Without the
// stamina, deployment is not left and the stamina shortcut opens.
class ChallengeBattle : public BattleModel {
public:
    ChallengeBattle();
    ~ChallengeBattle() override;

    void Start() override;
    // The stamina the next start of the current fight still costs: 0 once it is paid.
    static std::int32_t StaminaDue();
    // Pays the current fight's stamina unless it is paid, with the mark, in one save
    // point; false when the player holds too little (the stamina shortcut opens when
    // `offerShortcut`).
    static bool PayFight(bool offerShortcut);
    // The stored mark (integer key/value entry, 1 once paid) that the fight under way
    // is paid; the fight's end clears it.
    static inline const std::string PaidKey = "ChallengeFightPaid";

protected:
    void SetWorldVO() override;
    void CreateManager() override;
    void ReleaseManager() override;
};

} // namespace KV
