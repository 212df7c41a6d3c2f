// The battle contracts are interfaces only; this unit makes the folder a library and
// compiles its headers with the library's warnings.
#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILineUp.h"
#include "contracts/IRewardComponent.h"
#include "contracts/IRewardUnit.h"
#include "contracts/ITroop.h"
#include "contracts/IUnit.h"
#include "contracts/IUnitComponent.h"
#include "contracts/UnitState.h"
