#include "battle/manager/controller/BattleControllerNew.h"

namespace KV {

void BattleControllerNew::PickSelectedUnit() {}

void BattleControllerNew::DragSelectUnit() {}

void BattleControllerNew::DropSelectUnit() {}

void BattleControllerNew::RemoveCachedTroop(engine::GameObject*) {}

void BattleControllerNew::ShowSetUnit() {}

} // namespace KV
