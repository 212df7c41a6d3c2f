#include "battle/units/buildings/TowerStates.h"

#include <iterator>

#include "battle/combat/BuffType.h"
#include "battle/combat/CombatBattle.h"
#include "contracts/UnitState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace KV {

namespace {
const char* StateName(UnitState state) {
    static constexpr const char* names[] = {"None",   "Idle",       "Attack",  "Searching", "AttackTurning", "Moving",
                                            "Stationary", "Disarm", "Die",     "Dead",      "Transforming"};
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(names) ? names[i] : "Unknown";
}
} // namespace

bool TowerStates::Playing() {
    IBattleManager* manager = CombatBattle::Manager();
    return manager && manager->State() == BattleManagerMode::Playing;
}

void TowerStates::CountDown(ATower& tower) { tower.CD(tower.CD() - engine::Time::deltaTime()); }

void TowerStates::Die(ATower& tower) {
    tower.Dead();
    engine::log::Info("死了趴地上");
}

void TowerStates::Wrong(const ATower& tower) {
    engine::log::Error("Wrong State{}", StateName(tower.State()));
}

void TowerStates::Disarmed(ATower& tower, bool targetHeld) {
    if (targetHeld) return;
    tower.ReleaseTarget();
    tower.SetState(UnitState::Searching);
}

bool TowerStates::IsDisarmed(ATower& tower) {
    return (tower.actionLimit() & static_cast<std::int32_t>(ActionLimitType::Disarm)) != 0;
}

} // namespace KV
