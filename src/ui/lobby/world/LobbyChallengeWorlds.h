#pragma once
#include "ui/lobby/shell/UILobby.h"

namespace KV {

// The lobby's challenge page: the current challenge level with its neighbours, the
// start button with its stamina cost, the rules tip and the hidden challenge cards.
// Owned by the lobby page and working on its challenge fields (cwContent, cwNameT,
// challengeWorldId, ChallengeWorldPosition, ...); its strip and leave go through the
// world map's. Main thread only.
class LobbyChallengeWorlds {
public:
    explicit LobbyChallengeWorlds(UILobby& page) : page_(page) {}
    LobbyChallengeWorlds(const LobbyChallengeWorlds&) = delete;
    LobbyChallengeWorlds& operator=(const LobbyChallengeWorlds&) = delete;

    void FindChallengeParts();
    // Binds the challenge start label and buttons, the tips button, and makes the
    // challenge leave actions (Awake).
    void BindChallengeControls();
    void InitChallengeWorld();
    void RefreshChallengeWorldInfo();
    void SetChallengeWorldIdx(int idx);
    void SetChallengeWorldScrollViewValue(int idx, bool immediate);
    void OnChallengeStartClick();
    void OnChallengeTipsClick();
    void ChallengeDeployAction();
    void ChallengeContinueAction();

private:
    UILobby& page_;
};

} // namespace KV
