#pragma once
#include "battle/field/ManagerSystems.h"
#include "battle/manager/BattleManagerNew.h"

namespace KV {

// The normal battle manager's framework systems.
using BattleManagerSystems = ManagerSystems<BattleManagerNew>;

} // namespace KV
