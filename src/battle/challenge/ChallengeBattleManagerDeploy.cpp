#include <deque>
#include <set>
#include <vector>

#include "battle/challenge/ChallengeBattleManager.h"
#include "contracts/ControllerShowUnitFor.h"
#include "contracts/IBattleController.h"
#include "contracts/SaveText.h"
#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"

namespace KV {
namespace {

bool IsDeliver(std::int32_t unitId) {
    return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).isDeliverUnitVO();
}

// Sets one troop of the id at the cell through the controller, taking a placement. The
// line-up's troops are the player's before the battle: their automatic placement is
// not bought with the deploy resource, which has not grown yet when it runs.
void PlaceAt(IBattleController& controller, const glm::vec3& position, std::int32_t unitId) {
    controller.SelectTroopIdToSet(unitId);
    controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, std::nullopt);
    controller.SetPlacedTroop(position, true, std::nullopt);
}

} // namespace

void ChallengeBattleManager::AnalyseTroopsPositions() {
    IBattleController* controller = Controller();
    positions_.ClearTroopSetData();
    const std::string text = save_.object().TroopDeployPositions;
    if (text.empty()) {
        AutoDeployPresetUnits();
        CodeAndSaveTroopsPositions();
        return;
    }
    std::set<std::int32_t> read;
    SaveText::ForEachIdEntry(text, '>', "PT", [&](std::int32_t id, const std::vector<std::string_view>& fields) {
        if (!read.insert(id).second) {
            engine::log::Warning("Save text PT: unit {} stands twice; its first cells are kept", id);
            return;
        }
        std::vector<Cell> cells;
        for (std::size_t f = 1; f + 1 < fields.size(); f += 2) {
            Cell cell;
            if (SaveText::ReadInt(fields[f], cell.x) && SaveText::ReadInt(fields[f + 1], cell.y))
                cells.push_back(cell);
            else
                SaveText::LogSkipped("PT", fields[f]);
        }
        positions_.RecordCells(id, cells);
    });
    if (!controller) return;
    // Each occurrence of an id in the sequence places the next of its saved cells; the
    // record keeps every saved cell, placed or not.
    auto toPlace = positions_.Positions();
    for (std::int32_t id : permissions_.PlayerTroop().GetAllTroopSequences(*this)) {
        auto queue = toPlace.find(id);
        if (queue == toPlace.end() || queue->second.empty()) continue;
        const Cell cell = queue->second.front();
        queue->second.pop_front();
        PlaceAt(*controller, grid_.LocationPosition(cell.x, cell.y), id);
    }
}

void ChallengeBattleManager::AutoDeployPresetUnits() {
    IBattleController* controller = Controller();
    if (!controller) return;
    const DeployAreaItem* area = grid_.FirstDeployArea();
    // Without a deploy area no cell is proposed: the whole line-up waits on the bench.
    std::deque<Cell> cells;
    if (area)
        cells = positions_.GetAutoSetList(unitPermissions_.Total(), area);
    else
        engine::log::Info("BattleManager: the battle has no deploy area; the line-up waits on the bench");
    std::deque<std::int32_t> sequence = permissions_.PlayerTroop().GetAllTroopSequences(*this);
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    // More troops than cells: the first of the sequence go to the bench (when unlocked).
    while (sequence.size() > cells.size()) {
        const std::int32_t id = sequence.front();
        sequence.pop_front();
        const LevelStruct* level = levels.GetLevelUpByID(id, LevelStruct::UnitLevel);
        if (level && level->isUnlockUsed()) controller->PushNewCacheUnit(id, false);
    }
    for (const Cell& cell : cells) {
        while (!sequence.empty() && IsDeliver(sequence.front())) sequence.pop_front();
        if (sequence.empty()) return;
        const std::int32_t id = sequence.front();
        sequence.pop_front();
        PlaceAt(*controller, grid_.LocationPosition(cell.x, cell.y), id);
        positions_.RecordCells(id, {cell});
    }
}

} // namespace KV
