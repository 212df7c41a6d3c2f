#include "ui/lobby/shell/UILobby.h"

// The lobby's stage-reach reward operations.

namespace KV {

bool UILobby::NextStageRewardReached() {
    RewardBoxShake.Bind(mapContainerT.get(), &boxshakehandle);
    return RewardBox::NextRewardReached();
}

} // namespace KV
