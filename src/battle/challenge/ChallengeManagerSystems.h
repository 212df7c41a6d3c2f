#pragma once
#include "battle/challenge/BattleManager.h"
#include "battle/field/ManagerSystems.h"

namespace KV {

// The challenge battle manager's framework systems.
using ChallengeManagerSystems = ManagerSystems<BattleManager>;

} // namespace KV
