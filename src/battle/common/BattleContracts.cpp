// The battle contracts are interfaces only; this unit makes the folder a library and
// compiles its headers with the library's warnings.
#include "battle/common/IBattleControler.h"
#include "battle/common/IBattleManager.h"
#include "battle/common/IBattleModel.h"
#include "battle/common/ITroop.h"
#include "battle/common/IUnit.h"
#include "battle/common/IUnitComponent.h"
#include "battle/common/UnitState.h"
