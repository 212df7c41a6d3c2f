#include "ui/lobby/shell/UILobby.h"

// The lobby's challenge page: the current challenge level with its neighbours, the
// start button with its stamina cost, the rules tip and the hidden challenge cards.

namespace KV {

void UILobby::FindChallengeParts() {}
void UILobby::BindChallengeControls() {}
void UILobby::InitChallengeWorld() {}
void UILobby::RefreshChallengeWorldInfo() {}
void UILobby::SetChallengeWorldIdx(int idx) { challengeWorldId = idx + 1000; }
void UILobby::SetChallengeWorldScrollViewValue(int, bool) {}
void UILobby::OnChallengeStartClick() {}
void UILobby::OnChallengeTipsClick() {}
void UILobby::ChallengeDeployAction() {}
void UILobby::ChallengeContinueAction() {}

} // namespace KV
