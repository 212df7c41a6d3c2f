/*
 * Gives the towers a shared state machine and the small steps it is made of. SearchAndAttack looks
 * at the tower's state once per call, acts on it and may set the state the next call will see.
 * Nothing is stored here: state, target and cooldown live in the tower passed in.
 */
#include "battle/units/buildings/TowerStates.h"

#include <iterator>

#include "battle/combat/buffs/BuffType.h"
#include "battle/combat/CombatBattle.h"
#include "contracts/UnitState.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace KV {

namespace {
const char* StateName(UnitState state) {
    // Indexed by the enum's number, so the order must follow UnitState; a number past the end
    // gives Unknown.
    static constexpr const char* names[] = {"None",   "Idle",       "Attack",  "Searching", "AttackTurning", "Moving",
                                            "Stationary", "Disarm", "Die",     "Dead",      "Transforming"};
    const auto i = static_cast<std::size_t>(state);
    return i < std::size(names) ? names[i] : "Unknown";
}
} // namespace

bool TowerStates::Playing(const AUnit& tower) {
    IBattleBody* fight = tower.Fight();
    // Without a fight the answer is false.
    return fight && fight->Life().State() == BattleManagerMode::Playing;
}

// Not clamped, so the cooldown can run below zero.
void TowerStates::CountDown(ATower& tower) { tower.CD(tower.CD() - engine::Time::deltaTime()); }

void TowerStates::Die(ATower& tower) {
    tower.Dead();
    engine::log::Debug("Tower: dead, lying on the ground");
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

void TowerStates::SearchAndAttack(ATower& tower, bool (*holds)(ATower& tower, ICombatUnit& target)) {
    switch (tower.State()) {
        case UnitState::None:
        case UnitState::Die: break;
        case UnitState::Idle:
            tower.SetState(UnitState::Searching);
            // Runs the Searching case in the same call, so no update is lost between Idle and the
            // first search.
            SearchAndAttack(tower, holds);
            break;
        case UnitState::Searching:
            if (AUnit* goal = tower.FindGoal()) {
                tower.SetGoal(goal);
                // The first attack waits for the next call.
                tower.SetState(UnitState::Attack);
            }
            break;
        case UnitState::Attack: {
            // Tested before the target, so a disarmed tower neither fires nor turns.
            if (IsDisarmed(tower)) {
                tower.SetState(UnitState::Disarm);
                break;
            }
            ICombatUnit* target = tower.Target();
            if (!target) {
                tower.SetState(UnitState::Searching);
                break;
            }
            if (holds(tower, *target)) {
                if (tower.CDCheck()) tower.Attack();
                // Turning does not depend on the cooldown, so the tower follows its target between
                // shots.
                tower.TurnBodyTowards(*target);
            } else {
                // The state stays Attack; a later call that finds no target goes back to
                // Searching.
                tower.ReleaseTarget();
            }
            break;
        }
        case UnitState::Disarm: Disarmed(tower, tower.TargetValid()); break;
        case UnitState::Dead: Die(tower); break;
        default: Wrong(tower); break;
    }
}

} // namespace KV
