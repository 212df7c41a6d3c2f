#pragma once
#include "battle/challenge/ChallengeBattleManager.h"
#include "battle/core/ManagerSystems.h"

namespace KV {

// The challenge battle manager's framework systems.
using ChallengeManagerSystems = ManagerSystems<ChallengeBattleManager>;

} // namespace KV
