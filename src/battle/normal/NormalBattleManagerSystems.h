#pragma once
#include "battle/core/ManagerSystems.h"
#include "battle/normal/NormalBattleManager.h"

namespace KV {

// The normal battle manager's framework systems.
using NormalBattleManagerSystems = ManagerSystems<NormalBattleManager>;

} // namespace KV
