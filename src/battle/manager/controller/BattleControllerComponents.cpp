/*
 * Gives the controller's five component methods empty bodies, so dragging, dropping, plugging or
 * mounting a component through them changes nothing.
 */
#include "battle/manager/controller/BattleControllerNew.h"

namespace KV {

void BattleControllerNew::StartDragComponent(engine::GameObject*, const Entry&) {}

void BattleControllerNew::DragComponent() {}

void BattleControllerNew::DropComponent() {}

void BattleControllerNew::PlugComponentToCachedTroop(engine::GameObject*, std::int32_t, bool) {}

void BattleControllerNew::MountComponentOnTroop(const UnitList&, std::int32_t, const Cell&) {}

} // namespace KV
