/*
 * Places one bench troop by calling the controller's select, show and set steps directly, with no
 * gesture, then records its cell with the manager and clears its bench entry. Each failure returns
 * before that entry is touched, so the troop can be tried again.
 */
#include "app/autoplay/FieldPlacement.h"

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "contracts/IBattleController.h"
#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace KV::FieldPlacement {

bool PlaceBenchTroop(IBattleController& controller, IBattleManager& manager, engine::GameObject* place) {
    IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic();
    const IBattleController::CachedEntry* held = bench ? bench->get(place) : nullptr;
    if (!held || !*held || (*held)->Key < 1) return false;
    // Id and save text are copied out first, since they are used across the controller calls and
    // the entry itself is set to null at the end.
    const std::int32_t unitId = (*held)->Key;
    const std::string saveText = (*held)->Value;
    std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(1, nullptr);
    if (cells.empty()) return false;
    const IBattleManager::Cell cell = cells.front();
    const glm::vec3 position = manager.LocationPosition(cell.x, cell.y);
    controller.SelectTroopIdToSet(unitId);
    controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, saveText);
    auto units = controller.SetSelectTroop(position, true, saveText);
    if (!units || units->empty()) return false;
    // Reached only with at least one unit set; the first one stands for the troop in the cell
    // record.
    manager.AddTroopSetPos(units->front(), cell.x, cell.y);
    // Off the bench, as a drop onto the field takes it: it is not placed twice.
    if (IBattleController::CachedEntry* entry = bench->get(place)) *entry = nullptr;
    controller.RefreshCachedView(true);
    return true;
}

} // namespace KV::FieldPlacement
