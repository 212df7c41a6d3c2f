#include "battle/units/buildings/ACureTower.h"

#include "battle/units/buildings/TowerStates.h"

namespace KV {

ACureTower::ACureTower(std::string objType) : ATower(TowerType::CureTower, std::move(objType)) {
    AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::Projector);
}

void ACureTower::EndAttack() {
    AttackLock = false;
    ReleaseTarget();
}

void ACureTower::OnStateUpdate() {
    TowerStates::CountDown(*this);
    if (!TowerStates::Playing() || AttackLock) return;
    StateStep();
}

void ACureTower::StateStep() {
    switch (State()) {
        case UnitState::None:
        case UnitState::Die: break;
        case UnitState::Idle:
            SetState(UnitState::Searching);
            StateStep();
            break;
        case UnitState::Searching:
            if (AUnit* goal = FindGoal()) {
                SetGoal(goal);
                SetState(UnitState::Attack);
            }
            break;
        case UnitState::Attack: {
            if (TowerStates::IsDisarmed(*this)) {
                SetState(UnitState::Disarm);
                break;
            }
            ICombatUnit* target = Target();
            if (!target) {
                SetState(UnitState::Searching);
                break;
            }
            if (target->CurAttr().CurHP() < target->CurAttr().HP() && TargetValid()) {
                if (CDCheck()) Attack();
                TurnBodyTowards(*target);
            } else {
                ReleaseTarget();
            }
            break;
        }
        case UnitState::Disarm: TowerStates::Disarmed(*this, TargetValid()); break;
        case UnitState::Dead: TowerStates::Die(*this); break;
        default: TowerStates::Wrong(*this); break;
    }
}

} // namespace KV
