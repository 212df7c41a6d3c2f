/*
 * Drags troops about the field during deployment, in two separate routines that each work in two
 * phases: one call sends a drag and remembers what it should change, and a later call asks the
 * battle manager whether that change came about and counts it. Step does this for one troop and
 * one free cell, MergeStep for pairs of like troops. The next call judges the drag at once, so
 * neither may be called before the gesture has ended. Reset readies both for another deployment,
 * while the moved and merged totals run on.
 */
#include "app/autoplay/FieldMove.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "app/autoplay/ScreenTapper.h"
#include "battle/core/controller/BattleControllerNew.h"
#include "battle/units/base/AUnit.h"
#include "data/model/Model.h"
#include "data/tables/unit/UnitVO.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

bool RecordedAt(const IBattleManager& manager, const IBattleManager::Cell& cell, std::int32_t unitId) {
    std::vector<std::int32_t> ids;
    return manager.QueryTroopSetPos(cell.x, cell.y, ids) && std::find(ids.begin(), ids.end(), unitId) != ids.end();
}

// A soldier below the top star level: the hero and the buildings do not merge.
bool CanMerge(const PlacedTroop& troop) {
    if (troop.Units.empty() || !troop.Units.front()) return false;
    const AUnit& unit = *troop.Units.front();
    const UnitVO& vo = unit.VO();
    // With the top at 4, a soldier of star level 3 passes and one of level 4 does not.
    return !vo.isHeroCreatureUnitVO() && vo.FunctionType != UnitVO::FunctionTower &&
           vo.FunctionType != UnitVO::FunctionWall && unit.StarLevel < FieldMove::MergeTopStar;
}

} // namespace

bool FieldMove::Step(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper) {
    if (pending_ && pending_->sent) {
        // The troop must be recorded at the new cell and gone from the old one; a unit id still
        // found at both counts as not moved.
        const bool landed = RecordedAt(manager, pending_->to, pending_->unitId) &&
                            !RecordedAt(manager, pending_->from, pending_->unitId);
        if (landed) ++moved;
        engine::log::Info("AutoPlayer: troop {} {} from cell ({}, {}) to cell ({}, {})", pending_->unitId,
                          landed ? "moved" : "could not be moved", pending_->from.x, pending_->from.y,
                          pending_->to.x, pending_->to.y);
        pending_.reset();
        done_ = true;
        return true;
    }
    if (done_) return false;
    // Set ahead of the checks, so that an early return below ends the attempts until Reset. A sent
    // drag clears it, and the branch above sets it again once the result is read.
    done_ = true;
    auto* placed = dynamic_cast<BattleControllerNew*>(&controller);
    if (!placed) return false;
    std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(1, nullptr);
    if (cells.empty()) return false;
    for (const auto& [handle, troop] : placed->SetTroopsHistory()) {
        if (!handle || troop.Units.empty() || !troop.Units.front()) continue;
        if (troop.Units.front()->VO().isHeroCreatureUnitVO()) continue;
        engine::Vector2 from;
        engine::Vector2 to;
        const glm::vec3 drop = manager.LocationPosition(cells.front().x, cells.front().y) + glm::vec3(0.25f, 0.f, 0.35f);
        if (!ScreenTapper::WorldPoint(handle->transform().position(), from) || !ScreenTapper::WorldPoint(drop, to)) continue;
        if (!ScreenTapper::OnOpenScreen(from) || !ScreenTapper::OnScreen(to)) continue;
        Pending move;
        move.unitId = troop.UnitId;
        move.from = troop.Cell;
        move.to = cells.front();
        move.sent = tapper.DragBetween(from, to, "UIBattleSetter/FieldTroop");
        if (!move.sent) return false;
        done_ = false;
        pending_ = move;
        return true;
    }
    return false;
}

bool FieldMove::MergeStep(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper) {
    if (merging_) {
        // A merge frees a placement, so the count must have risen: 0 before and 1 now is a merge,
        // 0 and 0 is not.
        const bool freed = manager.QueryUnitSetPermission(0) > merging_->second;
        if (freed) ++merged;
        engine::log::Info("AutoPlayer: troop {} {} the like troop on the field", merging_->first,
                          freed ? "merged with" : "could not be merged with");
        merging_.reset();
        return true;
    }
    auto* placed = dynamic_cast<BattleControllerNew*>(&controller);
    // Sent drags use up the tries whether they merged or not, so a pair that refuses to merge
    // cannot hold up the deployment endlessly.
    if (!placed || mergeTries_ >= MergeTries) return false;
    const auto& troops = placed->SetTroopsHistory();
    for (auto a = troops.begin(); a != troops.end(); ++a) {
        const auto& [handleA, troopA] = *a;
        if (!CanMerge(troopA) || !handleA) continue;
        // Starting behind the first troop tries each pair once and never pairs a troop with
        // itself.
        for (auto b = std::next(a); b != troops.end(); ++b) {
            const auto& [handleB, troopB] = *b;
            if (!handleB || !CanMerge(troopB) || troopB.UnitId != troopA.UnitId ||
                troopB.Units.front()->StarLevel != troopA.Units.front()->StarLevel)
                continue;
            engine::Vector2 from;
            engine::Vector2 to;
            if (!ScreenTapper::WorldPoint(handleA->transform().position(), from) ||
                !ScreenTapper::WorldPoint(handleB->transform().position(), to) || !ScreenTapper::OnOpenScreen(from) ||
                !ScreenTapper::OnOpenScreen(to))
                continue;
            // Read before the drag, as the next call needs the old count to compare with.
            const std::int32_t before = manager.QueryUnitSetPermission(0);
            if (!tapper.DragBetween(from, to, "UIBattleSetter/FieldTroopMerge")) return false;
            merging_ = std::make_pair(troopA.UnitId, before);
            ++mergeTries_;
            return true;
        }
    }
    return false;
}

} // namespace KV
