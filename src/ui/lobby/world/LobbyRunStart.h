#pragma once
#include <cstdint>

#include "contracts/BattleType.h"

namespace KV {

// How a start button of the lobby gets a run of a mode going: through the deploy page
// with the mode as its page data, or, while no deploy page is built, the way the
// deploy page's go button does it with the line-up already saved: a normal run pays
// its stamina and starts afresh; a challenge run checks its stamina and starts or
// continues; then the battle flow takes over. The lobby page has closed before.
struct LobbyRunStart {
    static constexpr const char* DeployPage = "UIDeploy";
    // The floating tip shown when the stamina does not cover the run.
    static constexpr std::int32_t StaminaShortTip = 910003;

    // False when nothing left the lobby (the stamina was short or the mode has no
    // battle): the caller shows the lobby again.
    static bool OpenDeploy(BattleType type);
    // Runs the battle flow's jump action (none registered: nothing happens).
    static void JumpToBattle();
    // The shortcut popup on stamina, with its hint; skipped while it is not built.
    static void OpenStaminaShortcut();
    // Whether this build makes a challenge battle (the battle models are asked; their
    // answer is dropped).
    static bool HasChallengeBattle();

private:
    static bool StartWithoutDeployPage(BattleType type);
};

} // namespace KV
