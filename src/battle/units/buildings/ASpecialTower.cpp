/*
 * Keeps the list of cells the special tower covers and writes its fire values onto them. Scan
 * fills the list and Effect reads it, so Effect before a Scan changes no cell. The per-frame step
 * only moves the tower out of Idle and handles its death.
 */
#include "battle/units/buildings/ASpecialTower.h"

#include "battle/combat/CombatBattle.h"
#include "battle/map/UnitTileMapManager.h"
#include "battle/units/buildings/TowerStates.h"

namespace KV {

ASpecialTower::ASpecialTower(std::string objType) : ATower(TowerType::Special, std::move(objType)) {
    AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::Projector);
}

void ASpecialTower::Init(UnitVO vo) {
    holdCellLocations_.clear();
    ATower::Init(std::move(vo));
}

void ASpecialTower::OnDormancy() {
    holdCellLocations_.clear();
    // clear keeps the capacity; this asks for the memory back while the tower is unused.
    holdCellLocations_.shrink_to_fit();
    ATower::OnDormancy();
}

void ASpecialTower::Scan() { GetLocationCircle(CurAttr().RangeMax(), holdCellLocations_); }

void ASpecialTower::SetAttribute(const ComponentObj& componentObj, bool isAdd) {
    ATower::SetAttribute(componentObj, isAdd);
    // FireDragonAura's Effect does nothing outside Playing mode, so a change made earlier reaches
    // the cells with a later Effect call.
    Effect();
}

void ASpecialTower::OnStateUpdate() {
    TowerStates::CountDown(*this);
    if (!TowerStates::Playing(*this) || AttackLock) return;
    switch (State()) {
        case UnitState::None:
        case UnitState::Die:
        // Searching is the resting state here: no goal is looked for.
        case UnitState::Searching: break;
        case UnitState::Idle: SetState(UnitState::Searching); break;
        case UnitState::Dead: TowerStates::Die(*this); break;
        default: TowerStates::Wrong(*this); break;
    }
}

void FireDragonAura::Effect() {
    IBattleBody* fight = Fight();
    if (!fight || fight->Life().State() != BattleManagerMode::Playing) return;
    UnitTileMapManager* map = fight->Grid().UnitEffectMapManager();
    if (!map) return;
    const std::int32_t atk = CurAttr().Atk();
    const auto side = static_cast<std::int32_t>(CombatIdentify());
    for (const Cell& cell : HoldCellLocations())
        map->SetCellStateProperty(cell.x, cell.y, MapCellEffectType::Fire, atk, side, VO().Camp);
}

} // namespace KV
