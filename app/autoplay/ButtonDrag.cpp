#include "app/autoplay/ButtonDrag.h"

#include <algorithm>
#include <deque>
#include <utility>

#include "app/autoplay/RouteProbe.h"
#include "app/autoplay/ScreenTapper.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitShape.h"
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

// The cell a building dropped at the finger point of `cell` stands on: the HUD's drop
// lies half a cell deeper than the finger, and a building stands from half a cell left
// and three quarters of a cell below that point, so one cell left of and below `cell`.
IBattleManager::Cell Landing(const IBattleManager::Cell& cell) { return cell - IBattleManager::Cell(1, 1); }

// A tower whose record aims at the other side (the side bit 1 of its Camp).
bool FacesEnemies(const UnitVO& vo) { return vo.FunctionType == UnitVO::FunctionTower && (vo.Camp & 1) != 0; }
// A tower whose record serves its own side (the side bit 2 of its Camp): cure, aura.
bool ServesAllies(const UnitVO& vo) {
    return vo.FunctionType == UnitVO::FunctionTower && !FacesEnemies(vo) && (vo.Camp & 2) != 0;
}

// The cells a unit of that record would stand on from `cell`.
std::vector<IBattleManager::Cell> Footprint(const UnitVO& vo, const IBattleManager::Cell& cell) {
    std::vector<IBattleManager::Cell> cells;
    const UnitShape::Mask shape = UnitShape::GetShape(vo);
    for (std::size_t i = 0; i < shape.size(); ++i)
        for (std::size_t j = 0; j < shape[i].size(); ++j)
            if (shape[i][j] == 1)
                cells.push_back(cell + IBattleManager::Cell(static_cast<int>(i), static_cast<int>(j)));
    if (cells.empty()) cells.push_back(cell);
    return cells;
}

// The player's creatures within `range` of the middle of the footprint.
int AlliesInReach(const IBattleManager& manager, const std::vector<IBattleManager::Cell>& footprint, float range) {
    glm::vec3 middle(0.f);
    for (const IBattleManager::Cell& c : footprint) middle += manager.LocationPositionGridCenter(c.x, c.y, 1);
    middle /= static_cast<float>(footprint.size());
    int allies = 0;
    for (const auto& [id, unit] : manager.ActiveUnits()) {
        const auto* u = dynamic_cast<const AUnit*>(unit);
        if (!u || u->Side() != Combater::Player || u->UType() != UnitType::Creature) continue;
        const glm::vec3 d = u->Position() - middle;
        if (d.x * d.x + d.z * d.z <= range * range) ++allies;
    }
    return allies;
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

std::vector<std::int32_t> ButtonDrag::InOrder(UIBattleSetter& hud, const IBattleManager& manager) const {
    return InOrder(
        hud.Deploy().ButtonMap.Keys(), [&manager](std::int32_t unitId) { return OnField(manager, unitId) > 0; },
        [this](std::int32_t unitId) {
            const auto found = set_.find(unitId);
            return found == set_.end() ? 0 : found->second;
        });
}

std::vector<std::int32_t> ButtonDrag::InOrder(std::vector<std::int32_t> ids,
                                              const std::function<bool(std::int32_t)>& standing,
                                              const std::function<int(std::int32_t)>& setBefore) {
    // A person sets the hero first, then a first tower, then a wall in front of it
    // (while the placements last: the line-up may hold more tower kinds than there are
    // placements), then a tower of each kind not yet standing, and only then a second
    // tower of a kind or a second wall.
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    const bool towerStands = std::any_of(ids.begin(), ids.end(), [&](std::int32_t unitId) {
        return units.GetUnitVOByID(unitId).FunctionType == UnitVO::FunctionTower && standing(unitId);
    });
    auto rank = [&](std::int32_t unitId) {
        const UnitVO& vo = units.GetUnitVOByID(unitId);
        if (vo.isHeroCreatureUnitVO()) return 0;
        const bool stands = standing(unitId);
        if (vo.FunctionType == UnitVO::FunctionTower) return stands ? 3 : (towerStands ? 2 : 1);
        if (vo.FunctionType == UnitVO::FunctionWall) return stands ? 4 : (towerStands ? 1 : 2);
        return 5;
    };
    // Among towers of one rank, the kind set the fewest times before goes first.
    auto setCount = [&](std::int32_t unitId) {
        return setBefore && units.GetUnitVOByID(unitId).FunctionType == UnitVO::FunctionTower ? setBefore(unitId) : 0;
    };
    std::stable_sort(ids.begin(), ids.end(), [&](std::int32_t a, std::int32_t b) {
        return std::pair(rank(a), setCount(a)) < std::pair(rank(b), setCount(b));
    });
    return ids;
}

std::optional<IBattleManager::Cell> ButtonDrag::ChooseCell(IBattleManager& manager, const UnitVO& vo) const {
    const bool front = FacesEnemies(vo);
    const bool allies = ServesAllies(vo);
    const bool wall = vo.FunctionType == UnitVO::FunctionWall;
    std::deque<IBattleManager::Cell> cells = manager.GetNewSetList(front              ? FrontChoices
                                                                   : (allies || wall) ? FieldChoices
                                                                                      : 1,
                                                                   nullptr);
    if (cells.empty()) return std::nullopt;
    // A cell where a drop of this unit came to nothing this deployment is not tried
    // again (for a tower that shoots at the enemy, no cell of that row).
    const auto refused = [this, &vo, front](const IBattleManager::Cell& c) {
        return std::any_of(refused_.begin(), refused_.end(),
                           [&](const Refusal& r) { return r.unitId == vo.ID && r.y == c.y && (front || r.x == c.x); });
    };
    if (front) {
        // A tower that shoots at the enemy goes where the enemy comes: the proposed cell
        // furthest up the field in a row that did not refuse it yet this deployment (the
        // first of those, as the game proposes them).
        std::stable_sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.y > b.y; });
        auto fresh = std::find_if_not(cells.begin(), cells.end(), refused);
        return fresh != cells.end() ? *fresh : cells.front();
    }
    std::erase_if(cells, refused);
    if (cells.empty()) return std::nullopt;
    if (allies) {
        // A cure or aura tower goes where the most of the player's creatures stand in its reach.
        const auto most = std::max_element(cells.begin(), cells.end(), [&](const auto& a, const auto& b) {
            return AlliesInReach(manager, Footprint(vo, Landing(a)), vo.RangeMax) <
                   AlliesInReach(manager, Footprint(vo, Landing(b)), vo.RangeMax);
        });
        return *most;
    }
    if (wall) {
        // A wall goes where it lengthens the monsters' routes the most, never where it
        // would leave them no way at all; where it changes none, on the first such cell.
        const std::optional<RouteProbe> routes = RouteProbe::Of(manager);
        if (!routes) return cells.front();
        std::optional<IBattleManager::Cell> best;
        std::uint64_t bestGain = 0;
        for (const IBattleManager::Cell& c : cells) {
            const std::optional<std::uint64_t> gain = routes->GainOfBlocking(Footprint(vo, Landing(c)));
            if (!gain) continue;
            if (!best || *gain > bestGain) {
                best = c;
                bestGain = *gain;
            }
        }
        return best;
    }
    return cells.front();
}

bool ButtonDrag::WantsPlacement(UIBattleSetter& hud, IBattleManager& manager) const {
    if (manager.RequestUnitSetPermission(0)) return false;
    for (std::int32_t unitId : InOrder(hud, manager)) {
        if (std::count(tried_.begin(), tried_.end(), unitId) >= Tries || !Wanted(manager, unitId, false, false)) continue;
        if (manager.QueryUnitSetCost(unitId) <= Define::Setting::DefaultQiLimit) return true;
    }
    return false;
}

bool ButtonDrag::Step(UIBattleSetter& hud, IBattleManager& manager, ScreenTapper& tapper, bool fighting) {
    if (pending_) {
        const Pending done = *pending_;
        pending_.reset();
        if (OnField(manager, done.unitId) > done.before) {
            ++dragged;
            ++set_[done.unitId];
            engine::log::Info("AutoPlayer: unit {} dragged from its HUD button onto the field", done.unitId);
        } else {
            refused_.push_back(Refusal{done.unitId, done.x, done.y});
            engine::log::Info("AutoPlayer: unit {} dragged from its HUD button did not reach the field", done.unitId);
        }
        return true;
    }
    for (std::int32_t unitId : InOrder(hud, manager)) {
        if (std::count(tried_.begin(), tried_.end(), unitId) >= Tries) continue;
        if (!Wanted(manager, unitId, fighting, true)) continue;
        engine::GameObject* button = nullptr;
        if (!hud.Deploy().ButtonMap.TryGetValueByKey(unitId, button) || !ScreenTapper::Reachable(button)) continue;
        // The deploy resource grows: a player waits until it covers the unit.
        const std::int32_t cost = manager.QueryUnitSetCost(unitId);
        if (RecordCentre::CheckRecord(RecordType::BattleQi, BattleTag()) < cost) {
            if (cost <= Define::Setting::DefaultQiLimit && !fighting) return true;
            continue;
        }
        const UnitVO& vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
        std::optional<IBattleManager::Cell> chosen = ChooseCell(manager, vo);
        if (!chosen) continue;
        const IBattleManager::Cell cell = *chosen;
        engine::Vector2 to;
        if (!ScreenTapper::WorldPoint(FingerPoint(manager, cell), to) || !ScreenTapper::OnScreen(to)) continue;
        tried_.push_back(unitId);
        Pending drag{unitId, OnField(manager, unitId), cell.x, cell.y};
        if (!tapper.Drag(button, to, "UIBattleSetter/UnitButton")) return true;
        engine::log::Info("AutoPlayer: unit {} dragged from its HUD button to cell ({}, {})", unitId, cell.x, cell.y);
        pending_ = drag;
        return true;
    }
    return false;
}

} // namespace KV
