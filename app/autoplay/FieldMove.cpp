#include "app/autoplay/FieldMove.h"

#include <algorithm>
#include <deque>
#include <vector>

#include "app/autoplay/ScreenTapper.h"
#include "battle/field/controller/BattleControllerNew.h"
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

// A troop a person takes to the bench to make room: a soldier, not the hero or a
// building (a wall or a tower on the bench has nothing to merge with and only stands
// in the way of the building it was meant to make room for).
bool Benchable(const UnitVO& vo) {
    return !vo.isHeroCreatureUnitVO() && vo.FunctionType != UnitVO::FunctionTower &&
           vo.FunctionType != UnitVO::FunctionWall;
}

} // namespace

bool FieldMove::Step(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper) {
    if (pending_ && pending_->sent) {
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

bool FieldMove::BenchStep(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper) {
    if (benching_) {
        const bool freed = manager.QueryUnitSetPermission(0) > benching_->second;
        if (freed) ++benched;
        engine::log::Info("AutoPlayer: troop {} {} the bench to make room", benching_->first,
                          freed ? "taken from the field to" : "could not be taken to");
        benching_.reset();
        return true;
    }
    if (benched_) return false;
    benched_ = true;
    auto* placed = dynamic_cast<BattleControllerNew*>(&controller);
    IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic();
    if (!placed || !bench) return false;
    engine::GameObject* empty = nullptr;
    for (auto& [stage, entry] : *bench)
        if (stage && (!entry || entry->Key < 1)) {
            empty = stage;
            break;
        }
    engine::Vector2 to;
    if (!empty || !ScreenTapper::WorldPoint(empty->transform().position(), to) || !ScreenTapper::OnScreen(to)) return false;
    for (const auto& [handle, troop] : placed->SetTroopsHistory()) {
        if (!handle || troop.Units.empty() || !troop.Units.front()) continue;
        if (!Benchable(troop.Units.front()->VO())) continue;
        engine::Vector2 from;
        if (!ScreenTapper::WorldPoint(handle->transform().position(), from) || !ScreenTapper::OnOpenScreen(from)) continue;
        const std::int32_t before = manager.QueryUnitSetPermission(0);
        if (!tapper.DragBetween(from, to, "UIBattleSetter/FieldTroopToBench")) return false;
        benching_ = std::make_pair(troop.UnitId, before);
        return true;
    }
    return false;
}

} // namespace KV
