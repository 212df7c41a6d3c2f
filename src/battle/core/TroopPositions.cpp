/*
 * Keeps three maps by unit id whose queues run in parallel: entry i of the cells, of the save
 * texts and of the component lists describes the same troop. At deployment AnalyseTroopsPositions
 * rebuilds them from the save and replays each troop through the controller, or, with no saved
 * cells, has AutoDeploy place troops at cells that Walk proposes. CodeAndSaveTroopsPositions turns
 * the cells and texts back into strings; the component lists are not written, as ReadProperties
 * derives them from the texts. While rules.followsLineUp holds, adding and removing troops also
 * changes the deploy permissions.
 */
#include "battle/core/TroopPositions.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>

#include "battle/core/BattleGrid.h"
#include "battle/core/DeployPermissions.h"
#include "battle/core/PlacementRules.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitSaveText.h"
#include "contracts/ControllerShowUnitFor.h"
#include "contracts/IBattleController.h"
#include "contracts/SaveText.h"
#include "core/hub/SingletonHub.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// Footprint that Walk asks the grid about at each lattice point: two by two cells, all occupied.
const IBattleManager::Shape kBlock{{1, 1}, {1, 1}};

} // namespace

TroopPositions::TroopPositions(SaveAccess save, const BattleGrid& grid, DeployPermissions& permissions,
                               PlacementRules& rules)
    : save_(std::move(save)), grid_(grid), permissions_(permissions), rules_(rules) {}

// The count is a change, not a total: +1 when a unit id is granted, -1 when it is withdrawn. The
// deploy set is rebuilt after the push, and the placement rules are told last.
void TroopPositions::RefreshPermissionOf(std::int32_t unitId, std::int32_t count) {
    permissions_.PushTroopDeployPermission(unitId, count);
    permissions_.RefreshTroopDeploySet();
    rules_.UpdateSignalChange();
}

void TroopPositions::AddTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) {
    if (!unit) return;
    const std::int32_t id = unit->VO().ID;
    auto found = Singleton<UnitVODictionary>::Dock().m_MapUnitVO.find(id);
    if (found == Singleton<UnitVODictionary>::Dock().m_MapUnitVO.end() || found->second.isDeliverUnitVO()) return;

    // A unit that is no AUnit leaves this list empty, but it is still pushed below to keep the
    // queues equally long.
    std::vector<std::int32_t> own;
    if (auto* body = dynamic_cast<AUnit*>(unit))
        for (const AUnitComponent* component : body->PickedUnitComponents())
            if (component) own.push_back(component->ID());
    auto presets = permissions_.Presets().find(id);
    if (presets != permissions_.Presets().end())
        for (std::int32_t preset : presets->second) {
            // One preset cancels one picked component, so duplicates survive: picked 5, 5, 7 with
            // preset 5 leaves 5, 7.
            auto it = std::find(own.begin(), own.end(), preset);
            if (it != own.end()) own.erase(it);
        }
    positions_[id].push_back(Cell(x, z));
    properties_[id].push_back(unit->ToSaveValue());
    components_[id].push_back(std::move(own));
    // The permission test keeps a second troop of the same id from being granted again.
    if (rules.followsLineUp && !permissions_.IsUnitInPermission(id)) RefreshPermissionOf(id, 1);
}

void TroopPositions::RemoveTroopSetPos(std::int32_t unitId, std::int32_t x, std::int32_t z) {
    auto cells = positions_.find(unitId);
    if (cells == positions_.end()) return;
    auto at = std::find(cells->second.begin(), cells->second.end(), Cell(x, z));
    if (at != cells->second.end()) {
        // Taken before the erase, which invalidates the iterator; the same index then removes the
        // troop's text and components.
        const auto index = at - cells->second.begin();
        cells->second.erase(at);
        properties_[unitId].erase(properties_[unitId].begin() + index);
        components_[unitId].erase(components_[unitId].begin() + index);
    }
    // Also reached when no troop stood at the cell, so an empty queue made by RecordCells is
    // withdrawn here too. When the line-up does not follow the field, the emptied queues stay in
    // the maps.
    if (!cells->second.empty() || !rules.followsLineUp) return;
    positions_.erase(unitId);
    properties_.erase(unitId);
    components_.erase(unitId);
    RefreshPermissionOf(unitId, -1);
}

// The troop moves to the back of its queue with a fresh save text and component list. If it was
// the last of its id and the line-up follows the field, its permission is withdrawn by the removal
// before the add checks it again.
void TroopPositions::ReSetTroopSetPos(IUnit* unit, std::int32_t x, std::int32_t z) {
    if (!unit) return;
    RemoveTroopSetPos(unit->VO().ID, x, z);
    AddTroopSetPos(unit, x, z);
}

// Leaves permissions and the save object alone, unlike AddTroopSetPos.
void TroopPositions::RecordCells(std::int32_t unitId, const std::vector<Cell>& cells) {
    std::deque<Cell>& queue = positions_[unitId];
    std::deque<std::string>& texts = properties_[unitId];
    std::deque<std::vector<std::int32_t>>& lists = components_[unitId];
    for (const Cell& cell : cells) {
        queue.push_back(cell);
        texts.emplace_back();
        lists.emplace_back();
    }
}

bool TroopPositions::QueryTroopSetPos(std::int32_t x, std::int32_t z, std::vector<std::int32_t>& unitIds) const {
    unitIds.clear();
    // Ids come out in ascending order, and an id is repeated if several of its troops are recorded
    // at the cell.
    for (const auto& [id, cells] : positions_)
        for (const Cell& cell : cells)
            if (cell == Cell(x, z)) unitIds.push_back(id);
    return !unitIds.empty();
}

bool TroopPositions::IsTroopsPositionsContain(std::int32_t x, std::int32_t z) const {
    return std::any_of(positions_.begin(), positions_.end(), [&](const auto& entry) {
        return std::find(entry.second.begin(), entry.second.end(), Cell(x, z)) != entry.second.end();
    });
}

void TroopPositions::CodeAndSaveTroopsPositions() {
    SaveObject& save = save_.object();
    if (positions_.empty()) {
        save.TroopDeployPositions.clear();
        save.TroopDeployProperties.clear();
        // Only this branch saves at once. With troops recorded, the texts are just put into the
        // save object and saving is left to the caller.
        save_.save();
        return;
    }
    std::string cells = "PT", texts = "PT";
    for (const auto& [id, queue] : positions_) {
        // Unit 7 at (3, 4) and (5, 6) becomes "PT|7>3>4>5>6"; the cell's y holds the z coordinate.
        fmt::format_to(std::back_inserter(cells), "|{}", id);
        for (const Cell& c : queue) fmt::format_to(std::back_inserter(cells), ">{}>{}", c.x, c.y);
    }
    for (const auto& [id, queue] : properties_) {
        // Here a troop takes one field instead of two: the same unit gives "PT|7>" and its first
        // text, then ">" and its second.
        fmt::format_to(std::back_inserter(texts), "|{}", id);
        for (const std::string& s : queue) {
            texts += '>';
            texts += s;
        }
    }
    save.TroopDeployPositions = std::move(cells);
    save.TroopDeployProperties = std::move(texts);
}

void TroopPositions::ReadProperties(const std::string& text) {
    SaveText::ForEachIdEntry(text, '>', "PT", [&](std::int32_t id, const std::vector<std::string_view>& fields) {
        std::deque<std::string>& texts = properties_[id];
        std::deque<std::vector<std::int32_t>>& lists = components_[id];
        // Each field adds one text and one list, even when it is empty or has no readable ids, so
        // index i keeps meaning the i-th troop.
        for (std::size_t f = 1; f < fields.size(); ++f) {
            texts.emplace_back(fields[f]);
            std::vector<std::int32_t>& list = lists.emplace_back();
            if (fields[f].empty()) continue;
            // Towers and walls save the "props" text: ids, then their hit points.
            if (SaveText::Split(fields[f], ',').front() == UnitSaveText::Head) {
                list = UnitSaveText::ComponentIds(fields[f], fmt::format("PT save text of unit {}", id));
                continue;
            }
            for (std::string_view section : SaveText::Split(fields[f], '^')) {
                const auto pieces = SaveText::Split(section, ',');
                // The first piece of a section is not an id and is skipped: "A,11,12^B,21" yields
                // 11, 12, 21.
                for (std::size_t i = 1; i < pieces.size(); ++i) {
                    std::int32_t componentId = 0;
                    if (SaveText::ReadInt(pieces[i], componentId)) list.push_back(componentId);
                    else SaveText::LogSkipped("PT", pieces[i]);
                }
            }
        }
    });
}

void TroopPositions::ReadPositions(const std::string& text) {
    SaveText::ForEachIdEntry(text, '>', "PT", [&](std::int32_t id, const std::vector<std::string_view>& fields) {
        // The queue is made even if no pair below can be read; AnalyseTroopsPositions removes such
        // empty queues.
        std::deque<Cell>& cells = positions_[id];
        // Cells are read in pairs, and a bad pair is skipped whole so that later pairs stay
        // aligned. After the id, fields 3, 4, 5 give the cell (3, 4), and the lone 5 is logged.
        for (std::size_t f = 1; f < fields.size(); f += 2) {
            Cell cell;
            if (f + 1 >= fields.size() || !SaveText::ReadInt(fields[f], cell.x) ||
                !SaveText::ReadInt(fields[f + 1], cell.y)) {
                SaveText::LogSkipped("PT", fields[f]);
                continue;
            }
            cells.push_back(cell);
        }
    });
}

void TroopPositions::AnalyseTroopsPositions(IBattleController& controller, bool firstBattle) {
    // The readers and AddTroopSetPos only append, so without this a second call would double the
    // troops.
    ClearTroopSetData();
    const SaveObject& save = save_.object();
    if (save.TroopDeployPositions.empty()) {
        AutoDeploy(controller, firstBattle);
        CodeAndSaveTroopsPositions();
        // Needed because the call above does not save by itself when troops were placed.
        save_.save();
        return;
    }
    ReadProperties(save.TroopDeployProperties);
    ReadPositions(save.TroopDeployPositions);

    // Every placed cell keeps one save text and one component list: a missing text
    // reads as empty, texts without a cell are dropped.
    for (auto it = positions_.begin(); it != positions_.end();) {
        const std::int32_t id = it->first;
        const std::size_t count = it->second.size();
        // Indexing creates the queues an id lacks, which is why texts.at(id) in the replay below
        // cannot throw.
        std::deque<std::string>& texts = properties_[id];
        std::deque<std::vector<std::int32_t>>& lists = components_[id];
        if (texts.size() != count)
            engine::log::Warning("Save text PT: unit {} has {} cells and {} saved states; matched to the cells", id,
                                 count, texts.size());
        // With 3 cells, a single text is padded by two empty ones, and of 5 texts the last two go.
        texts.resize(count);
        lists.resize(count);
        if (count == 0) {
            properties_.erase(id);
            components_.erase(id);
            it = positions_.erase(it);
        } else {
            ++it;
        }
    }
    // The loop above visits only ids that have cells; this one finds ids known from the texts
    // alone. ReadProperties fills texts and components together, so both are erased together.
    for (auto it = properties_.begin(); it != properties_.end();) {
        if (positions_.count(it->first)) {
            ++it;
            continue;
        }
        engine::log::Warning("Save text PT: unit {} has saved states but no cells; dropped", it->first);
        components_.erase(it->first);
        it = properties_.erase(it);
    }

    // The replay runs over copies, so its iterators and texts stay valid even if a controller call
    // comes back and adds or removes troops here.
    const Queues<Cell> cells = positions_;
    const Queues<std::string> texts = properties_;
    for (const auto& [id, queue] : cells) {
        const std::deque<std::string>& saved = texts.at(id);
        for (std::size_t i = 0; i < queue.size(); ++i) {
            const glm::vec3 position = grid_.LocationPosition(queue[i].x, queue[i].y);
            // The two calls that follow take no unit id, so the selection must come first for
            // every cell.
            controller.SelectTroopIdToSet(id);
            controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, saved[i]);
            // A troop of the record stood on the field before: it is not paid again.
            controller.SetPlacedTroop(position, true, saved[i]);
        }
    }
}

bool TroopPositions::IsFirstBattle(BattleType battleType, const Troop& troop, std::int32_t maxMap,
                                   std::int32_t toPlayGate) {
    return battleType == BattleType::NormalBattle && troop.Hero == -1 && maxMap <= 1 && toPlayGate <= 1;
}

void TroopPositions::AutoDeploy(IBattleController& controller, bool firstBattle) {
    const DeployAreaItem* area = grid_.FirstDeployArea();
    // One cell is enough for the hero. The first battle replaces both cells and ids below; with no
    // hero and no first battle the id list stays empty and nothing is placed.
    std::deque<Cell> cells = GetAutoSetList(1, area);
    const Troop& troop = permissions_.PlayerTroop();
    std::deque<std::int32_t> ids;
    if (troop.Hero != -1) ids.push_back(troop.Hero);
    if (firstBattle) {
        cells = GetNewSetList(static_cast<std::int32_t>(troop.Military.size()), area);
        ids.assign(troop.Military.begin(), troop.Military.end());
    }
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    std::vector<std::int32_t> benched;
    for (const Cell& cell : cells) {
        while (!ids.empty() && units.GetUnitVOByID(ids.front()).isDeliverUnitVO()) ids.pop_front();
        // Deliver units were taken off the front without using up a cell, so running out of ids
        // here ends the placement.
        if (ids.empty()) break;
        const std::int32_t id = ids.front();
        ids.pop_front();
        const glm::vec3 position = grid_.LocationPosition(cell.x, cell.y);
        controller.SelectTroopIdToSet(id);
        controller.ShowSelectToSet(position, ControllerShowUnitFor::Set, std::nullopt);
        // Each cell is tried with one id only: a refused troop goes to the bench list and the next
        // id gets the next cell. Of several units placed together, only the first is recorded,
        // giving one record per cell.
        const auto placed = controller.SetSelectTroop(position, true, std::nullopt);
        if (placed && !placed->empty())
            AddTroopSetPos(placed->front(), cell.x, cell.y);
        else
            benched.push_back(id);
    }
    // What the field did not take (the deploy resource or the cells ran out) waits on
    // the bench: no troop of the line-up is lost.
    for (std::int32_t id : ids)
        if (!units.GetUnitVOByID(id).isDeliverUnitVO()) benched.push_back(id);
    // Refused troops come first, then those that never had a cell: with 4 troops and 3 cells the
    // fourth ends up here.
    for (std::int32_t id : benched) {
        engine::log::Info("TroopPositions: unit {} of the line-up found no place on the field; it waits on the bench", id);
        controller.PushNewCacheUnit(id, false);
    }
}

// Permissions and the saved texts are left as they are.
void TroopPositions::ClearTroopSetData() {
    positions_.clear();
    properties_.clear();
    components_.clear();
}

// A troop recorded at a proposed cell (x + 1, z + 1) blocks its own lattice point but not the
// neighbours two cells away: one at (5, 7) blocks the block from (4, 6), not the one from (6, 6).
bool TroopPositions::BlockFree(std::int32_t x, std::int32_t z) const {
    for (std::int32_t i = 0; i < 3; ++i)
        for (std::int32_t j = 0; j < 3; ++j)
            if (IsTroopsPositionsContain(x + i, z + j)) return false;
    return true;
}

bool TroopPositions::ReachClear(std::int32_t x, std::int32_t z) const {
    const IntGrid* ground = grid_.Map();
    const IntGrid* built = grid_.StaticMap();
    // Without both maps nothing can be ruled out here, and the decision is left to the grid's
    // build test in Walk.
    if (!ground || !built) return true;
    // For x = 10 and z = 4 this covers columns 8 to 13 and rows 4 to 6.
    for (std::int32_t cx = x - 2; cx <= x + 3; ++cx) {
        for (std::int32_t cz = z; cz <= z + 2; ++cz) {
            // Cells outside either map are passed over and do not block.
            if (!built->InBounds(cx, cz) || !ground->InBounds(cx, cz)) continue;
            // Only ground cells count: what is no ground was never free to build on.
            const std::int32_t cell = (*ground)(cx, cz);
            if ((cell == 1 || cell == 9999) && (*built)(cx, cz) != BattleGrid::FreeCell) return false;
        }
    }
    return true;
}

// Tests points two cells apart, row by row from the middle of the area's width outwards. With W =
// 16 and L = 6 the middle column is 4: columns 4, 3, 5 are tested in each of the 3 rows, then 2
// and 6, then 1 and 7. The result can hold fewer cells than asked for.
std::deque<TroopPositions::Cell> TroopPositions::Walk(std::int32_t count, const DeployAreaItem* area,
                                                      bool downward) const {
    std::deque<Cell> result;
    if (!area) area = grid_.FirstDeployArea();
    if (!area) {
        engine::log::Warning("No deploy area to propose cells in");
        return result;
    }
    const std::int32_t X = area->X, Y = area->Y, W = area->Width, L = area->Length;
    const std::int32_t startY = downward ? L / 2 - 1 : 0;
    const std::int32_t up = downward ? -1 : 1;
    // Steps in lattice units, applied in turn: left, across to the right, back to the middle of
    // the next row. This local hides the public member of the same name.
    std::vector<glm::ivec2> rules{{-1, 0}, {2, 0}, {-1, up}};
    bool firstSet = true;
    glm::ivec2 p(W / 4, startY);
    std::size_t k = 0;
    auto test = [&] {
        const std::int32_t x = X + 2 * p.x, z = Y + 2 * p.y;
        // Only the upward walk avoids recorded troops. An accepted point is returned as the centre
        // of its 3 x 3 block, one cell in from the corner tested.
        if (!downward && !BlockFree(x, z)) return;
        if (!ReachClear(x, z)) return;
        if (grid_.IsBuildAvailableWithDeny(grid_.LocationPosition(x, z), kBlock)) result.emplace_back(x + 1, z + 1);
    };
    test();
    // The step limit ends the walk even when the area offers too few free points.
    for (int step = 0; step < 50 && static_cast<std::int32_t>(result.size()) < count; ++step) {
        p += rules[k];
        // The rows are used up, so the walk restarts at its first row with a wider pair of
        // columns.
        if (downward ? p.y < 0 : p.y >= L / 2) {
            // The distance between the two columns is 4 the first time, then 6, 8 and so on, read
            // back from the previous step to the right.
            const std::int32_t w = firstSet ? 4 : rules[1].x + 2;
            rules = {{-w, up}, {w, 0}};
            firstSet = false;
            // This is already the left column, so it is tested directly; the index then moves on
            // to the step right, and the step to the next row follows.
            p = glm::ivec2(W / 4 - w / 2, startY);
            k = 0;
        }
        test();
        k = (k + 1) % rules.size();
    }
    return result;
}

// Starts at the area's lowest row and skips blocks that hold a recorded troop.
std::deque<TroopPositions::Cell> TroopPositions::GetNewSetList(std::int32_t count, const DeployAreaItem* area) const {
    return Walk(count, area, false);
}

// Starts at the last lattice row and goes down, without looking at recorded troops.
std::deque<TroopPositions::Cell> TroopPositions::GetAutoSetList(std::int32_t count, const DeployAreaItem* area) const {
    return Walk(count, area, true);
}

} // namespace KV
