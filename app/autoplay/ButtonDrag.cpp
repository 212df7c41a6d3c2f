#include "app/autoplay/ButtonDrag.h"

#include <algorithm>
#include <deque>

#include "app/autoplay/ScreenTapper.h"
#include "battle/units/base/AUnit.h"
#include "contracts/IBattleModel.h"
#include "contracts/ILineUp.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/battle/hud/UIBattleSetter.h"

namespace KV {
namespace {

// The HUD drops half a cell deeper than the ground under the finger; the finger aims
// so that the drop lands near the cell's placement corner, as a bench drop does.
glm::vec3 FingerPoint(const IBattleManager& manager, const IBattleManager::Cell& cell) {
    return manager.LocationPosition(cell.x, cell.y) + glm::vec3(0.25f, 0.f, -0.15f);
}

std::int32_t BattleTag() {
    const IBattleModel* battle = Model::Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

} // namespace

int ButtonDrag::OnField(const IBattleManager& manager, std::int32_t unitId) {
    int units = 0;
    for (const auto& [id, unit] : manager.ActiveUnits()) {
        const auto* u = dynamic_cast<const AUnit*>(unit);
        if (!u || u->VO().ID != unitId) continue;
        // A deliverer waits out of sight until its skill is dropped: it counts at work.
        if (u->UType() == UnitType::Deliver && u->State() != UnitState::Attack) continue;
        ++units;
    }
    return units;
}

bool ButtonDrag::Wanted(IBattleManager& manager, std::int32_t unitId, bool fighting, bool placed) {
    const UnitVO& vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    const auto* lineUp = dynamic_cast<const ILineUp*>(manager.PlayerTroop());
    const bool hero = lineUp && unitId == lineUp->HeroId() && vo.isHeroCreatureUnitVO();
    const bool building = vo.FunctionType == UnitVO::FunctionTower || vo.FunctionType == UnitVO::FunctionWall;
    if (fighting ? !vo.isDeliverUnitVO() : !(hero || building)) return false;
    if (hero && manager.HeroInstanceID() != 0) return false;
    return !placed || manager.RequestUnitSetPermission(unitId);
}

bool ButtonDrag::WantsPlacement(UIBattleSetter& hud, IBattleManager& manager) const {
    if (manager.RequestUnitSetPermission(0)) return false;
    for (std::int32_t unitId : hud.ButtonMap.Keys()) {
        if (std::count(tried_.begin(), tried_.end(), unitId) >= Tries || !Wanted(manager, unitId, false, false)) continue;
        if (RecordCentre::CheckRecord(RecordType::BattleQi, BattleTag()) >= manager.QueryUnitSetCost(unitId)) return true;
    }
    return false;
}

bool ButtonDrag::Step(UIBattleSetter& hud, IBattleManager& manager, ScreenTapper& tapper, bool fighting) {
    if (pending_) {
        const Pending done = *pending_;
        pending_.reset();
        if (OnField(manager, done.unitId) > done.before) {
            ++dragged;
            engine::log::Info("AutoPlayer: unit {} dragged from its HUD button onto the field", done.unitId);
        } else {
            engine::log::Info("AutoPlayer: unit {} dragged from its HUD button did not reach the field", done.unitId);
        }
        return true;
    }
    for (std::int32_t unitId : hud.ButtonMap.Keys()) {
        if (std::count(tried_.begin(), tried_.end(), unitId) >= Tries) continue;
        if (!Wanted(manager, unitId, fighting, true)) continue;
        engine::GameObject* button = nullptr;
        if (!hud.ButtonMap.TryGetValueByKey(unitId, button) || !ScreenTapper::Reachable(button)) continue;
        // The deploy resource grows: a player waits until it covers the unit.
        const std::int32_t cost = manager.QueryUnitSetCost(unitId);
        if (RecordCentre::CheckRecord(RecordType::BattleQi, BattleTag()) < cost) {
            if (cost <= Define::Setting::DefaultQiLimit && !fighting) return true;
            continue;
        }
        std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(1, nullptr);
        if (cells.empty()) return false;
        engine::Vector2 to;
        if (!ScreenTapper::WorldPoint(FingerPoint(manager, cells.front()), to) || !ScreenTapper::OnScreen(to)) continue;
        tried_.push_back(unitId);
        Pending drag{unitId, OnField(manager, unitId)};
        if (!tapper.Drag(button, to, "UIBattleSetter/UnitButton")) return true;
        engine::log::Info("AutoPlayer: unit {} dragged from its HUD button to cell ({}, {})", unitId,
                          cells.front().x, cells.front().y);
        pending_ = drag;
        return true;
    }
    return false;
}

} // namespace KV
