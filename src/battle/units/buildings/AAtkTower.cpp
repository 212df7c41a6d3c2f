#include "battle/units/buildings/AAtkTower.h"

#include "battle/combat/ABullet.h"
#include "battle/units/buildings/TowerStates.h"
#include "core/helpers/VectorExtension.h"

namespace KV {

AAtkTower::AAtkTower(TowerType type, std::string objType) : ATower(type, std::move(objType)) {
    AllowedShadowCasterMode = static_cast<std::int32_t>(ShadowCasterMode::RealTime);
}

bool AAtkTower::IsTargetInRange() const {
    ICombatUnit* target = Target();
    if (!target) return false;
    AttributeCurVO& attr = const_cast<AAtkTower*>(this)->CurAttr();
    return VectorExtension::InDistance(ABullet::PivotPosition(target), PivotPosition(), attr.RangeMin(),
                                       attr.RangeMax() + target->VO().HitRadius) == 0;
}

void AAtkTower::OnStateUpdate() {
    if (!TowerStates::Playing() || AttackLock) return;
    TowerStates::CountDown(*this);
    StateStep();
}

void AAtkTower::StateStep() {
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
            if (target->IsAlive() && IsTargetInRange() && TargetCompare(target)) {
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
