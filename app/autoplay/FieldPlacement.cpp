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

namespace KV::FieldPlacement {

int PlaceBenchTroops(IBattleController& controller, IBattleManager& manager) {
    IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic();
    if (!bench || bench->size() == 0) return 0;
    std::vector<std::pair<std::int32_t, std::string>> troops;
    for (const auto& entry : *bench)
        if (entry.second && entry.second->Key >= 1) troops.emplace_back(entry.second->Key, entry.second->Value);
    if (troops.empty()) return 0;
    std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(static_cast<std::int32_t>(troops.size()), nullptr);
    int placed = 0;
    for (const auto& [unitId, saveText] : troops) {
        if (cells.empty()) break;
        const IBattleManager::Cell cell = cells.front();
        cells.pop_front();
        const glm::vec3 position = manager.LocationPosition(cell.x, cell.y);
        controller.SelectTroopIdToSet(unitId);
        controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, saveText);
        if (controller.SetSelectTroop(position, true, saveText)) ++placed;
    }
    return placed;
}

bool CallTroop(IBattleController& controller, IBattleManager& manager) {
    const std::int32_t cost = Define::Setting::DefaultCallTroopCost;
    if (!manager.RequestUnitSetPermission(0) || !controller.InFinishTempBattleStar(cost)) return false;
    IBattleController::CallUnitList* offer = controller.DeployCallUnitsCached();
    if (!offer) return false;
    const IBattleModel* battle = Model::Battle();
    const std::int32_t tag = static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
    const std::int32_t qi = RecordCentre::CheckRecord(RecordType::BattleQi, tag);
    for (const auto& item : *offer) {
        // A free offer is an advertisement call; the paid ones cost battle stars.
        if (!item || item->Value < 0) continue;
        const std::int32_t unitId = item->Key;
        if (manager.QueryUnitSetCost(unitId) > qi) continue;
        controller.ChangeTempBattleStar(-cost);
        std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(1, nullptr);
        bool placed = false;
        if (!cells.empty()) {
            const IBattleManager::Cell cell = cells.front();
            const glm::vec3 position = manager.LocationPosition(cell.x, cell.y);
            controller.SelectTroopIdToSet(unitId);
            controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, std::string());
            if (auto units = controller.SetSelectTroop(position, true, std::string()); units && !units->empty()) {
                manager.AddTroopSetPos(units->front(), cell.x, cell.y);
                placed = true;
            }
        }
        if (!placed) controller.PushNewCacheUnit(unitId, true);
        controller.RefreshCallUnitCached();
        engine::log::Info("AutoPlayer: troop {} called for {} battle stars{}", unitId, cost,
                          placed ? "" : " onto the bench");
        return true;
    }
    return false;
}

} // namespace KV::FieldPlacement
