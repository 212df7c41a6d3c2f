#include "app/autoplay/BenchDrag.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/autoplay/FieldPlacement.h"
#include "app/autoplay/ScreenTapper.h"
#include "battle/core/controller/BattleControllerNew.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleModel.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

// A point inside the cell near its placement corner: the drop snaps to that corner.
glm::vec3 DropPoint(const IBattleManager& manager, const IBattleManager::Cell& cell) {
    return manager.LocationPosition(cell.x, cell.y) + glm::vec3(0.25f, 0.f, 0.35f);
}

bool HoldsTroop(const IBattleController::CachedEntry& entry) { return entry && entry->Key >= 1; }

// No building stands on the cell and no troop is recorded there.
bool FreeCell(const IBattleManager& manager, const IBattleManager::Cell& cell) {
    for (const auto& [id, at] : manager.BuildingPositions())
        if (at == cell) return false;
    std::vector<std::int32_t> ids;
    return !manager.QueryTroopSetPos(cell.x, cell.y, ids);
}

} // namespace

bool BenchDrag::Step(IBattleController& controller, IBattleManager& manager, ScreenTapper& tapper) {
    const float now = engine::Time::unscaledTime();
    if (pending_ && pending_->sent) {
        pending_->sent = false;
        if (pending_->reverse && MergedOnBench(controller)) {
            ++merged;
            engine::log::Info("AutoPlayer: troop {} at cell ({}, {}) dragged onto the like troop on the bench and merged",
                              pending_->entry->Key, pending_->cell.x, pending_->cell.y);
            pending_.reset();
            return true;
        }
        if (Landed(controller, manager)) {
            ++dragged;
            if (pending_->merge) ++merged;
            engine::log::Info("AutoPlayer: troop {} dragged from the bench {} cell ({}, {})", pending_->entry->Key,
                              pending_->merge ? "and merged with the like troop at" : "to", pending_->cell.x,
                              pending_->cell.y);
            pending_.reset();
            return true;
        }
        ++pending_->tries;
        // The same troop where it is now: back on its own stage, or on another one. A like
        // troop already given up is another troop, not this one come back: taking it for
        // this one would try the given-up troop for ever and never give this one up.
        IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic();
        IBattleController::CachedEntry again;
        engine::GameObject* stage = nullptr;
        const auto same = [this](const IBattleController::CachedEntry& entry) {
            return HoldsTroop(entry) && entry->Key == pending_->entry->Key && entry->Value == pending_->entry->Value &&
                   std::find(givenUp_.begin(), givenUp_.end(), entry) == givenUp_.end();
        };
        if (bench) {
            if (const IBattleController::CachedEntry* own = bench->get(pending_->stage); own && same(*own)) {
                stage = pending_->stage;
                again = *own;
            } else {
                for (auto& [place, entry] : *bench)
                    if (same(entry)) {
                        stage = place;
                        again = entry;
                        break;
                    }
            }
        }
        if (!again) {
            engine::log::Info("AutoPlayer: troop {} left the bench but is not on the field", pending_->entry->Key);
            pending_.reset();
            return true;
        }
        pending_->stage = stage;
        pending_->entry = again;
        if (pending_->merge && !pending_->reverse) {
            // The drop onto the like troop came back (its ground is not free for the
            // dropped troop): the like troop is dragged onto the bench troop instead.
            pending_->reverse = true;
            engine::log::Info("AutoPlayer: troop {} came back from the like troop at cell ({}, {}); that one is "
                              "dragged onto it on the bench",
                              pending_->entry->Key, pending_->cell.x, pending_->cell.y);
        }
        if (pending_->tries >= Tries) {
            FallBack(controller, manager, "dragged without effect");
            return true;
        }
    }
    if (!pending_ && !Choose(controller, manager)) return false;
    Pending& troop = *pending_;
    const IBattleController::CachedEntry* held =
        controller.DeployCachedDataDic() ? controller.DeployCachedDataDic()->get(troop.stage) : nullptr;
    if (!held || *held != troop.entry) {
        // The bench changed under it (a call, a sale): chosen again on the next step.
        pending_.reset();
        return true;
    }
    if (!troop.merge && manager.QueryUnitSetPermission(troop.entry->Key) == 0) {
        // No place is left and no like troop to merge with: the troop waits on the
        // bench, as a player leaves it.
        engine::log::Info("AutoPlayer: troop {} stays on the bench: no placement left", troop.entry->Key);
        givenUp_.push_back(troop.entry);
        pending_.reset();
        return true;
    }
    // The deploy resource grows: a player waits until it covers the troop.
    if (QiShort(manager, troop.entry->Key)) return true;
    engine::Vector2 from;
    engine::Vector2 to;
    const bool shown = ScreenTapper::WorldPoint(troop.stage->transform().position(), from) &&
                       ScreenTapper::WorldPoint(DropPoint(manager, troop.cell), to);
    // The bench slides in at the start: the press waits until the stage stays put. The
    // wait counts only while this troop is looked at: time the finger spent on other
    // gestures (the unit buttons' drags) is no time the bench failed to settle in.
    if (now - troop.lookedAt > SettleTime) troop.since = now;
    troop.lookedAt = now;
    const engine::Vector2 moved = from - troop.seen;
    if (!shown || moved.x * moved.x + moved.y * moved.y > 0.25f) {
        troop.seen = shown ? from : engine::Vector2(-1.f);
        troop.steadySince = now;
    }
    if (now - troop.steadySince < SettleTime) {
        if (now - troop.since < SettleLimit) return true;
        FallBack(controller, manager, "the bench did not come to rest");
        return true;
    }
    // The tutorial's guidance lies over the bench (it points at another control): a
    // person follows its finger first and drags the troop once the bench is open again.
    // The troop waits, and the deployment goes on meanwhile.
    if (shown && ScreenTapper::OnScreen(from) && ScreenTapper::UnderGuide(from)) {
        if (!troop.guided)
            engine::log::Info("AutoPlayer: troop {} on the bench waits: the tutorial's guidance covers it",
                              troop.entry->Key);
        troop.guided = true;
        troop.since = troop.steadySince = now;
        return false;
    }
    // The press must touch the stage, not the UI; the release may be over the UI, as
    // the controller reads the ground under it.
    if (!shown || !ScreenTapper::OnOpenScreen(from) || !ScreenTapper::OnScreen(to)) {
        const std::string cover = shown ? ScreenTapper::CoverAt(from) : std::string();
        const std::string why =
            shown ? fmt::format("no point on the screen for a finger: stage at ({:.0f}, {:.0f}), cell at ({:.0f}, {:.0f}){}",
                                from.x, from.y, to.x, to.y, cover.empty() ? std::string() : ", the stage under " + cover)
                  : std::string("the stage or the cell is behind the camera");
        FallBack(controller, manager, why);
        return true;
    }
    if (troop.reverse) {
        engine::GameObject* like = LikeHandle(controller, troop);
        engine::Vector2 at;
        if (!like || !ScreenTapper::WorldPoint(like->transform().position(), at) || !ScreenTapper::OnOpenScreen(at)) {
            FallBack(controller, manager, "the like troop on the field is out of a finger's reach");
            return true;
        }
        troop.sent = tapper.DragBetween(at, from, "UIBattleSetter/FieldTroopToBench");
        return true;
    }
    troop.sent = tapper.DragBetween(from, to, "UIBattleSetter/BenchTroop");
    return true;
}

engine::GameObject* BenchDrag::LikeHandle(IBattleController& controller, const Pending& troop) {
    auto* placed = dynamic_cast<BattleControllerNew*>(&controller);
    if (!placed) return nullptr;
    for (const auto& [handle, standing] : placed->SetTroopsHistory())
        if (standing.UnitId == troop.entry->Key && standing.Cell == troop.cell && !standing.Units.empty() &&
            standing.Units.front() && standing.Units.front()->StarLevel == troop.star)
            return handle;
    return nullptr;
}

bool BenchDrag::MergedOnBench(IBattleController& controller) const {
    IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic();
    const IBattleController::CachedEntry* held = bench ? bench->get(pending_->stage) : nullptr;
    // The like troop left the field into the stage (a merge without a component to
    // roll keeps the star level).
    return held && HoldsTroop(*held) && (*held)->Key == pending_->entry->Key && !LikeHandle(controller, *pending_);
}

bool BenchDrag::Choose(IBattleController& controller, IBattleManager& manager) {
    IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic();
    if (!bench) return false;
    for (auto& [place, entry] : *bench) {
        if (!place || !HoldsTroop(entry)) continue;
        if (std::find(givenUp_.begin(), givenUp_.end(), entry) != givenUp_.end()) continue;
        Pending troop;
        troop.stage = place;
        troop.entry = entry;
        troop.since = troop.steadySince = engine::Time::unscaledTime();
        // With no placement left, a like troop on the field (same unit, same star level
        // below the top) takes it: the troop is dropped onto it and the two merge.
        std::optional<IBattleManager::Cell> like;
        if (manager.QueryUnitSetPermission(entry->Key) == 0) like = LikeTroop(controller, entry);
        if (like) {
            troop.cell = *like;
            troop.merge = true;
            troop.star = BattleControllerNew::TranslateSaveToLevel(entry->Value);
        } else {
            // Otherwise the cells as the game's placement proposes them, one troop at a
            // time: the first one a person sees free (no building and no troop on it).
            std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(1, nullptr);
            if (cells.empty()) return false;
            troop.cell = cells.front();
            if (!FreeCell(manager, troop.cell))
                for (const IBattleManager::Cell& cell : manager.GetNewSetList(ProposedCells, nullptr))
                    if (FreeCell(manager, cell)) {
                        troop.cell = cell;
                        break;
                    }
        }
        pending_ = troop;
        return true;
    }
    return false;
}

std::optional<IBattleManager::Cell> BenchDrag::LikeTroop(IBattleController& controller,
                                                         const IBattleController::CachedEntry& entry) {
    auto* placed = dynamic_cast<BattleControllerNew*>(&controller);
    if (!placed || !entry) return std::nullopt;
    const std::int32_t star = BattleControllerNew::TranslateSaveToLevel(entry->Value);
    if (star >= MergeTopStar) return std::nullopt;
    // Soldiers merge; the game builds no merged wall or tower.
    const UnitVO& vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(entry->Key);
    if (vo.FunctionType == UnitVO::FunctionWall || vo.FunctionType == UnitVO::FunctionTower) return std::nullopt;
    for (const auto& [handle, troop] : placed->SetTroopsHistory()) {
        if (troop.UnitId != entry->Key || troop.Units.empty() || !troop.Units.front()) continue;
        if (troop.Units.front()->StarLevel == star) return troop.Cell;
    }
    return std::nullopt;
}

bool BenchDrag::QiShort(const IBattleManager& manager, std::int32_t unitId) {
    const IBattleModel* battle = Model::Battle();
    const std::int32_t tag = static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
    const std::int32_t cost = manager.QueryUnitSetCost(unitId);
    return cost <= Define::Setting::DefaultQiLimit && RecordCentre::CheckRecord(RecordType::BattleQi, tag) < cost;
}

bool BenchDrag::Landed(IBattleController& controller, const IBattleManager& manager) const {
    // A merge stands at the like troop's cell one star level up.
    if (pending_->merge) {
        auto* placed = dynamic_cast<BattleControllerNew*>(&controller);
        if (!placed) return false;
        for (const auto& [handle, troop] : placed->SetTroopsHistory())
            if (troop.UnitId == pending_->entry->Key && troop.Cell == pending_->cell && !troop.Units.empty() &&
                troop.Units.front() && troop.Units.front()->StarLevel > pending_->star)
                return true;
        return false;
    }
    // Taken off the bench (the press empties the stage, a refused drop puts a new
    // entry back) and recorded at the cell.
    if (IBattleController::CachedDataMap* bench = controller.DeployCachedDataDic())
        for (auto& [place, entry] : *bench)
            if (entry == pending_->entry) return false;
    std::vector<std::int32_t> ids;
    return manager.QueryTroopSetPos(pending_->cell.x, pending_->cell.y, ids) &&
           std::find(ids.begin(), ids.end(), pending_->entry->Key) != ids.end();
}

void BenchDrag::FallBack(IBattleController& controller, IBattleManager& manager, const std::string& why) {
    const std::int32_t unitId = pending_->entry->Key;
    const bool done = FieldPlacement::PlaceBenchTroop(controller, manager, pending_->stage);
    engine::log::Info("AutoPlayer: troop {} on the bench could not be dragged ({}); {}", unitId, why,
                      done ? "the game's placement put it on the field" : "it stays on the bench");
    if (done) ++placed;
    else givenUp_.push_back(pending_->entry);
    pending_.reset();
}

} // namespace KV
